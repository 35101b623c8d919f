#include "platform/render/sprite_painter.h"

#include <algorithm>
#include <cmath>

namespace {

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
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
    const float targetAlpha = Channel(pixel, 0);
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
    if (toY == fromY) {
        return top;
    }
    return Lerp(top, bottom, std::clamp((y - fromY) / (toY - fromY), 0.0f, 1.0f));
}

SpritePainter::SpritePainter(PixelSize size, float scale) : image_(size), scale_(scale) {}

template <typename Coverage>
void SpritePainter::Blend(const Shape::Bounds& bounds, float margin, const Paint& paint, Coverage coverage) {
    const int left = std::max(0, static_cast<int>(std::floor(bounds.min.x * scale_ - margin)));
    const int top = std::max(0, static_cast<int>(std::floor(bounds.min.y * scale_ - margin)));
    const int right =
        std::min(image_.size.width, static_cast<int>(std::ceil(bounds.max.x * scale_ + margin)));
    const int bottom =
        std::min(image_.size.height, static_cast<int>(std::ceil(bounds.max.y * scale_ + margin)));
    for (int y = top; y < bottom; ++y) {
        const float unitY = (static_cast<float>(y) + 0.5f) / scale_;
        const Color color = paint.At(unitY);
        for (int x = left; x < right; ++x) {
            const float cover = coverage(Vec2{(static_cast<float>(x) + 0.5f) / scale_, unitY});
            if (cover > 0.0f) {
                Over(image_.At(x, y), color, cover);
            }
        }
    }
}

void SpritePainter::Fill(const Shape& shape, const Paint& paint, float softness) {
    const float ramp = std::max(softness, 0.01f);
    Blend(shape.bounds(), ramp + 1.0f, paint,
          [&](Vec2 point) { return Smooth(std::clamp(0.5f - shape(point) * scale_ / ramp, 0.0f, 1.0f)); });
}

void SpritePainter::Stroke(const Shape& shape, float width, const Paint& paint) {
    Fill(shape.Outline(width), paint);
}

void SpritePainter::FillOutlined(const Shape& shape, const Paint& paint, float width, Color outline) {
    Fill(shape.Grown(width), outline);
    Fill(shape, paint);
}

void SpritePainter::Shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
    Fill(shape.Moved(offset), color, blur * scale_);
}

void SpritePainter::Glow(Vec2 centre, float radius, Color color, float falloff) {
    const Shape::Bounds bounds{centre - Vec2{radius, radius}, centre + Vec2{radius, radius}};
    Blend(bounds, 1.0f, color, [&](Vec2 point) {
        const float t = std::min((point - centre).Length() / radius, 1.0f);
        return std::pow(1.0f - t * t, falloff);
    });
}
