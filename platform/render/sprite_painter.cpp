/*
 * Rasterises shapes into an image on the CPU. The painting calls give Blend a region, a test that
 * sorts blocks of pixels by their distance from the edge, and a shader for single pixels; the
 * shader turns distance into coverage and passes it to Over, which rewrites the pixel. Shapes,
 * points and paints stay in design units, while margins, reaches and ramps are in pixels, so
 * distances are multiplied by the scale before they are compared. Results build up in the one
 * image, so the order of calls is the stacking order.
 */
#include "platform/render/sprite_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/color_math.h"

namespace {

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with a flat slope at both ends; t must already lie in that
// range.
float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// The cast truncates, so the added half rounds to nearest: 0.5 becomes 128. Without the clamp an
// out-of-range float would make the cast undefined.
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

float Channel(uint32_t pixel, int shift) {
    return static_cast<float>((pixel >> shift) & 0xFFu) / 255.0f;
}

// Straight-alpha "over": the colours are weighted by their alphas and the result divided back out.
void Over(uint32_t& pixel, Color source, float coverage) {
    const float sourceAlpha = source.a * coverage;
    if (sourceAlpha <= 0.0f) {
        return;
    }
    // An opaque source hides the target entirely, so the pixel is replaced without reading it.
    if (sourceAlpha >= 1.0f) {
        pixel = static_cast<uint32_t>(ToByte(source.r)) << 24 |
                static_cast<uint32_t>(ToByte(source.g)) << 16 | static_cast<uint32_t>(ToByte(source.b)) << 8 |
                0xFFu;
        return;
    }
    const float targetAlpha = Channel(pixel, 0);
    // What remains visible of the target. Over an empty pixel it is 0, so the division by alpha
    // gives back the source colour unchanged; a half-transparent source over an opaque pixel gives
    // 0.5 and a total alpha of 1.
    const float keep = targetAlpha * (1.0f - sourceAlpha);
    const float alpha = sourceAlpha + keep;
    const auto mix = [&](float sourceValue, int shift) {
        return ToByte((sourceValue * sourceAlpha + Channel(pixel, shift) * keep) / alpha);
    };
    pixel = static_cast<uint32_t>(mix(source.r, 24)) << 24 | static_cast<uint32_t>(mix(source.g, 16)) << 16 |
            static_cast<uint32_t>(mix(source.b, 8)) << 8 | ToByte(alpha);
}

}  // namespace

Paint Paint::Vertical(Color top, Color bottom, float fromY, float toY) {
    Paint paint(top);
    paint.bottom = bottom;
    paint.fromY = fromY;
    paint.toY = toY;
    return paint;
}

Color Paint::At(float y) const {
    // A flat paint has both rows equal, so this also avoids a division by zero.
    if (toY == fromY) {
        return top;
    }
    return LerpColor(top, bottom, std::clamp((y - fromY) / (toY - fromY), 0.0f, 1.0f));
}

SpritePainter::SpritePainter(PixelSize size, float scale) : image_(size), scale_(scale) {}

// Blocks of pixels whose centre is far from the edge are wholly inside or outside, so their coverage is known
// without looking at each pixel. `shade` paints one pixel given its centre in design units.
template <typename Classify, typename Shade>
void SpritePainter::Blend(const Shape::Bounds& bounds, float margin, Classify classify, Shade shade) {
    // The region is clipped to the image, with right and bottom exclusive; a shape wholly off the
    // image leaves the loops nothing to visit.
    const int left = std::max(0, static_cast<int>(std::floor(bounds.min.x * scale_ - margin)));
    const int top = std::max(0, static_cast<int>(std::floor(bounds.min.y * scale_ - margin)));
    const int right =
        std::min(image_.size.width, static_cast<int>(std::ceil(bounds.max.x * scale_ + margin)));
    const int bottom =
        std::min(image_.size.height, static_cast<int>(std::ceil(bounds.max.y * scale_ + margin)));
    // Half the diagonal of a block, about 2.83 pixels: no pixel in the block lies further from its
    // centre.
    constexpr float BLOCK_REACH = BLOCK * 0.70711f;
    for (int blockY = top; blockY < bottom; blockY += BLOCK) {
        for (int blockX = left; blockX < right; blockX += BLOCK) {
            const Vec2 centre =
                Vec2{static_cast<float>(blockX), static_cast<float>(blockY)} + Vec2{BLOCK, BLOCK} * 0.5f;
            // The centre is that of a full block even where the region cuts it short, which can
            // only make the verdict more cautious.
            const Block block = classify(centre / scale_, BLOCK_REACH);
            if (block == Block::Outside) {
                continue;
            }
            for (int y = blockY; y < std::min(blockY + BLOCK, bottom); ++y) {
                for (int x = blockX; x < std::min(blockX + BLOCK, right); ++x) {
                    const Vec2 point{(static_cast<float>(x) + 0.5f) / scale_,
                                     (static_cast<float>(y) + 0.5f) / scale_};
                    shade(image_.At(x, y), point, block);
                }
            }
        }
    }
}

// Twice the reach leaves room for distances that are only close to true, like the ellipse's.
SpritePainter::Block SpritePainter::BlockOf(float outerDistance, float innerDistance, float reach,
                                            float ramp) const {
    // With a ramp of 1 this is about 6.7 pixels; a block nearer to the edge than that is worked
    // out pixel by pixel.
    const float certain = 2.0f * reach + ramp;
    if (outerDistance * scale_ > certain) {
        return Block::Outside;
    }
    return innerDistance * scale_ < -certain ? Block::Inside : Block::Edge;
}

float SpritePainter::Coverage(float distance, float ramp) const {
    // The ramp straddles the edge: with a ramp of 1, coverage is 0.5 on the edge, 1 from half a
    // pixel inside and 0 from half a pixel outside.
    return Smooth(std::clamp(0.5f - distance * scale_ / ramp, 0.0f, 1.0f));
}

void SpritePainter::Fill(const Shape& shape, const Paint& paint, float softness) {
    // Coverage divides by the ramp, so a softness of zero is raised to a tiny width.
    const float ramp = std::max(softness, 0.01f);
    const auto classify = [&](Vec2 centre, float reach) {
        const float distance = shape(centre);
        return BlockOf(distance, distance, reach, ramp);
    };
    Blend(shape.bounds(), ramp + 1.0f, classify, [&](uint32_t& pixel, Vec2 point, Block block) {
        Over(pixel, paint.At(point.y), block == Block::Inside ? 1.0f : Coverage(shape(point), ramp));
    });
}

void SpritePainter::Stroke(const Shape& shape, float width, const Paint& paint) {
    Fill(shape.Outline(width), paint);
}

// One pass for both: the shape's distance gives the outline's coverage too.
void SpritePainter::FillOutlined(const Shape& shape, const Paint& paint, float width, Color outline) {
    const auto classify = [&](Vec2 centre, float reach) {
        const float distance = shape(centre);
        // The outline lies outside the shape, its rim where distance equals width. A block is
        // skipped only beyond the rim, and counts as inside only when it is deep within the fill.
        return BlockOf(distance - width, distance, reach, 1.0f);
    };
    // The bounds are those of the bare shape, so the margin has to make room for the outline.
    Blend(shape.bounds(), width * scale_ + 2.0f, classify, [&](uint32_t& pixel, Vec2 point, Block block) {
        if (block == Block::Inside) {
            // The outline goes under the fill here as well, so a translucent paint looks the same
            // in inner blocks as near the edge.
            Over(pixel, outline, 1.0f);
            Over(pixel, paint.At(point.y), 1.0f);
            return;
        }
        const float distance = shape(point);
        Over(pixel, outline, Coverage(distance - width, 1.0f));
        Over(pixel, paint.At(point.y), Coverage(distance, 1.0f));
    });
}

void SpritePainter::Shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
    // Softness is in pixels, so a blur of 3 units at scale 2 becomes a ramp of 6.
    Fill(shape.Moved(offset), color, blur * scale_);
}

void SpritePainter::Glow(Vec2 centre, float radius, Color color, float falloff) {
    const Shape::Bounds bounds{centre - Vec2{radius, radius}, centre + Vec2{radius, radius}};
    const auto classify = [&](Vec2 blockCentre, float reach) {
        // A glow varies everywhere, so no block is reported as inside; the reach is converted from
        // pixels to design units.
        return (blockCentre - centre).Length() > radius + reach / scale_ ? Block::Outside : Block::Edge;
    };
    Blend(bounds, 1.0f, classify, [&](uint32_t& pixel, Vec2 point, Block) {
        // Capping t at 1 keeps the base of the power from going negative in the corners of the
        // square. With a falloff of 2, half way out gives 0.75 squared, about 0.56.
        const float t = std::min((point - centre).Length() / radius, 1.0f);
        Over(pixel, color, std::pow(1.0f - t * t, falloff));
    });
}
