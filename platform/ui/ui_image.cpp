#include "platform/ui/ui_image.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/render/rounded_rect.h"
#include "platform/scene/node.h"

namespace {

// The texture coordinates of a point of `area` for a picture spread over `full` (v grows downwards).
Vec2 UvAt(Vec2 point, const UIRect& full, Vec2 uvMin, Vec2 uvMax) {
    const Vec2 size = full.size();
    const float u = size.x > 0.0f ? (point.x - full.min.x) / size.x : 0.0f;
    const float v = size.y > 0.0f ? (full.max.y - point.y) / size.y : 0.0f;
    return {uvMin.x + (uvMax.x - uvMin.x) * u, uvMin.y + (uvMax.y - uvMin.y) * v};
}

}  // namespace

void UIImage::Reflect(FieldVisitor& visitor) {
    Graphic::Reflect(visitor);
    visitor.Field("sprite", sprite);
    visitor.Enum("type", type, TYPE_NAMES);
    visitor.Field("cornerRadius", cornerRadius);
    visitor.Field("fillAmount", fillAmount);
    visitor.Field("shadowColor", shadowColor);
    visitor.Field("shadowOffset", shadowOffset);
}

UIRect UIImage::DrawnRect() const {
    UIRect area = Rect();
    if (type == Type::Filled) {
        // NaN reads as empty.
        const float amount = fillAmount >= 0.0f ? std::min(fillAmount, 1.0f) : 0.0f;
        area.max.x = area.min.x + area.size().x * amount;
    }
    return area;
}

void UIImage::Draw(DrawContext& context) const {
    const UIRect area = DrawnRect();
    const Color drawn = DrawColor();
    if (drawn.a <= 0.0f || area.size().x <= 0.0f || area.size().y <= 0.0f) {
        return;
    }
    if (type == Type::Sliced || cornerRadius > 0.0f) {
        DrawRounded(context, area, drawn);
    } else {
        DrawSprite(context, area, drawn);
    }
}

// A rounded bar keeps the shape of the whole bar and shows its filled part of it, so a short fill reads as
// the start of the bar rather than a squeezed sliver.
void UIImage::DrawRounded(DrawContext& context, const UIRect& area, Color drawn) const {
    const auto clip = Clip();
    if (clip && !clip->Overlaps(area)) {
        return;
    }
    const UIRect shape = type == Type::Filled ? Rect() : area;
    context.list.Begin(sortKey(), 0);
    // Cut at the fill and at the mask's edge only where the box crosses them.
    const auto add = [&](const UIRect& box, Color color) {
        UIRect cut = box;
        cut.max.x = std::min(cut.max.x, area.max.x);
        if (clip) {
            cut = cut.Intersection(*clip);
        }
        if (cut != box) {
            AddRoundedRect(context.list, box.min, box.max, cornerRadius, color, cut.min, cut.max);
        } else {
            AddRoundedRect(context.list, box.min, box.max, cornerRadius, color);
        }
    };
    if (shadowColor.a > 0.0f) {
        Color shadow = shadowColor;
        shadow.a *= drawn.a;
        const Vec2 down{0.0f, shadowOffset};
        UIRect below{shape.min - down, shape.max - down};
        // Under an opaque face only the strip below it shows, and the corners beside its rounded bottom;
        // the rest of the copy need not be filled.
        const float radius = std::min(cornerRadius, std::min(shape.size().x, shape.size().y) * 0.5f);
        if (drawn.a >= 1.0f && shadowOffset > 0.0f && shadowOffset <= radius) {
            below.max.y = std::min(below.max.y, below.min.y + 3.0f * radius);
        }
        add(below, shadow);
    }
    add(shape, drawn);
}

void UIImage::DrawSprite(DrawContext& context, const UIRect& area, Color drawn) const {
    UIRect shown = area;
    if (const auto clip = Clip()) {
        shown = area.Intersection(*clip);
        if (shown.size().x <= 0.0f || shown.size().y <= 0.0f) {
            return;
        }
    }
    const SpriteFrame* frame = FindSprite(context.sprites);
    const Vec2 uvMin = frame != nullptr ? frame->uvMin : Vec2{};
    const Vec2 uvMax = frame != nullptr ? frame->uvMax : Vec2{1.0f, 1.0f};
    // A bar shows the left part of its picture rather than squeezing all of it.
    const UIRect full = type == Type::Filled ? Rect() : area;
    const Vec2 corners[4] = {{shown.min.x, shown.max.y}, shown.max, {shown.max.x, shown.min.y}, shown.min};
    context.list.Begin(sortKey(), frame != nullptr ? frame->texture : 0);
    context.list.Quad(corners, drawn, UvAt(corners[0], full, uvMin, uvMax),
                      UvAt(corners[2], full, uvMin, uvMax));
}

const SpriteFrame* UIImage::FindSprite(const SpriteSource& sprites) const {
    if (sprite.empty()) {
        return nullptr;
    }
    const SpriteFrame* frame = sprites.Find(sprite);
    if (frame == nullptr && !reportedMissing_) {
        reportedMissing_ = true;
        Log::Current().Error("Image '" + node().name + "' has no picture named '" + sprite +
                             "'; it is drawn as a plain box");
    }
    return frame;
}
