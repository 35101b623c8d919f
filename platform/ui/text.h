#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/render/text/text_layout.h"
#include "platform/ui/graphic.h"

class TextEngine;

// A text set in its rect, with the rich-text tags the text engine knows (colour, size, bold). It wraps at
// the rect's width when asked and, with `autoSize`, takes the largest size from `minSize` to `maxSize`
// that fits the rect. Labels let presses through unless made raycast targets.
class Text : public ComponentBase<Text, Graphic> {
public:
    static constexpr std::array<std::string_view, 3> HORIZONTAL_NAMES{"Left", "Center", "Right"};
    static constexpr std::array<std::string_view, 3> VERTICAL_NAMES{"Top", "Middle", "Bottom"};

    std::string text;
    float fontSize = 24.0f;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    bool bold = false;
    bool wrap = true;
    bool autoSize = false;
    float minSize = 10.0f;
    float maxSize = 40.0f;
    // A rim around the glyphs, for text over pictures; none at width 0.
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f;

    Text() { raycastTarget = false; }
    void Reflect(FieldVisitor& visitor) override;
    void Draw(DrawContext& context) const override;

    // How the text is set in its rect this frame.
    TextStyle Style() const;
    // The size the text takes at its font size, wrapped at the rect's width when it wraps; for layouts
    // that size a box to its text.
    Vec2 PreferredSize(TextEngine& engine) const;
};
