#pragma once

#include "platform/core/color.h"
#include "platform/render/image.h"
#include "platform/render/shape.h"

// A fill colour: flat, or a vertical gradient from `top` at row `fromY` to `bottom` at row `toY` (design
// units), held beyond both.
struct Paint {
    Color top;
    Color bottom;
    float fromY = 0.0f;
    float toY = 0.0f;

    Paint(Color color) : top(color), bottom(color) {}  // NOLINT: a colour is the common paint
    static Paint Vertical(Color top, Color bottom, float fromY, float toY);
    Color At(float y) const;
};

// Paints shapes into an image, blending each "over" what is already there with straight alpha. Edges are
// anti-aliased from the shapes' distances, so the pictures come out smooth without any render device.
// Shapes are given in design units, `scale` pixels each, so a picture can be drawn at any resolution.
class SpritePainter {
public:
    explicit SpritePainter(PixelSize size, float scale = 1.0f);

    // `softness` is the width of the edge ramp in pixels: 1 for a crisp edge, more for a blurred one.
    void Fill(const Shape& shape, const Paint& paint, float softness = 1.0f);
    // A band of `width` units centred on the edge.
    void Stroke(const Shape& shape, float width, const Paint& paint);
    // The shape inside an outline `width` units thick: the look of every icon.
    void FillOutlined(const Shape& shape, const Paint& paint, float width, Color outline);
    // A blurred copy of the shape, `blur` units soft, moved by `offset`; paint it before the shape.
    void Shadow(const Shape& shape, Vec2 offset, float blur, Color color);
    // Radial glow, full at the centre and gone at `radius`; a higher `falloff` gives a tighter core.
    void Glow(Vec2 centre, float radius, Color color, float falloff = 2.0f);

    const Image& image() const { return image_; }
    Image Take() { return std::move(image_); }

private:
    static constexpr int BLOCK = 4;
    enum class Block { Outside, Inside, Edge };

    template <typename Classify, typename Shade>
    void Blend(const Shape::Bounds& bounds, float margin, Classify classify, Shade shade);
    Block BlockOf(float outerDistance, float innerDistance, float reach, float ramp) const;
    float Coverage(float distance, float ramp) const;

    Image image_;
    float scale_;
};
