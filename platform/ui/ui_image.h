#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/ui/graphic.h"

// A picture filling its rect. Simple stretches the named sprite over it (a plain quad without a sprite);
// Sliced draws a rounded box of `cornerRadius` that keeps its corners at any size; Filled shows the left
// `fillAmount` of the rect, for bars (rounded when it has a corner radius).
class UIImage : public ComponentBase<UIImage, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    static constexpr std::array<std::string_view, 3> TYPE_NAMES{"Simple", "Sliced", "Filled"};

    std::string sprite;
    Type type = Type::Simple;
    float cornerRadius = 0.0f;
    float fillAmount = 1.0f;
    // A rounded image can lay a copy of itself in this colour `shadowOffset` below it: a drop shadow, or
    // the darker lip under a button's face.
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    float shadowOffset = 0.0f;

    void Reflect(FieldVisitor& visitor) override;
    void Draw(DrawContext& context) const override;

    // The part of the rect drawn: all of it, or the filled part.
    UIRect DrawnRect() const;

private:
    void DrawRounded(DrawContext& context, const UIRect& area, Color drawn) const;
    void DrawSprite(DrawContext& context, const UIRect& area, Color drawn) const;
    const SpriteFrame* FindSprite(const SpriteSource& sprites) const;

    // A missing picture is told once, not every frame.
    mutable bool reportedMissing_ = false;
};
