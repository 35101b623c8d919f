#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/render/renderer.h"
#include "platform/render/text/text_layout.h"

// A line of text in the world (a hint's digit, a level number), centred vertically on its node and placed
// by the node's world matrix. `text` may hold colour, size and bold tags.
class TextLabel : public ComponentBase<TextLabel, Renderer> {
public:
    std::string text;
    // Height of one line, in the node's units.
    float fontSize = 0.5f;
    Color color;
    HorizontalAlignment alignment = HorizontalAlignment::Center;
    // Lines break before this width; 0 keeps each line whole.
    float wrapWidth = 0.0f;
    bool bold = false;
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    // No outline at 0.
    float outlineWidth = 0.0f;

    void Reflect(FieldVisitor& visitor) override;
    void Draw(DrawContext& context) const override;
    // How `text` is laid out, in the node's units.
    TextStyle Style() const;
};
