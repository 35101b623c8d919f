/*
 * Shows a text on a scene node: each draw builds a style from the label's fields, lays the text
 * out afresh and adds the glyphs to the draw list. Nothing is kept between draws, so a changed
 * field shows at the next one.
 */
#include "platform/render/text_label.h"

#include <cmath>

#include "platform/render/text_engine.h"
#include "platform/scene/transform.h"

namespace {

// Must stay in the order of the HorizontalAlignment values.
constexpr std::string_view ALIGNMENT_NAMES[] = {"Left", "Center", "Right"};

}  // namespace

void TextLabel::Reflect(FieldVisitor& visitor) {
    Renderer::Reflect(visitor);
    visitor.Field("text", text);
    visitor.Field("fontSize", fontSize);
    visitor.Field("color", color);
    visitor.Enum("alignment", alignment, ALIGNMENT_NAMES);
    visitor.Field("wrapWidth", wrapWidth);
    visitor.Field("bold", bold);
    visitor.Field("outlineColor", outlineColor);
    visitor.Field("outlineWidth", outlineWidth);
}

TextStyle TextLabel::Style() const {
    TextStyle style;
    style.size = fontSize;
    style.color = color;
    style.bold = bold;
    style.horizontal = alignment;
    // No box is set, so the whole block is centred on the node's height, and sideways it aligns
    // within the wrap width, or on the node itself when that is 0.
    style.vertical = VerticalAlignment::Middle;
    style.wrapWidth = wrapWidth;
    return style;
}

void TextLabel::Draw(DrawContext& context) const {
    if (context.text == nullptr || text.empty()) {
        return;
    }
    const Affine2 placement = transform().WorldMatrix();
    // A label scaled up by its node covers more pixels and is rasterised larger to stay sharp.
    const float pixelsPerUnit = context.text->PixelsPerUnit(screenSpace) * std::abs(placement.Scale().y);
    // The layout stays in the node's units and `placement` does the scaling; the density only sets
    // the raster size.
    const TextLayoutResult layout = context.text->Layout(text, Style(), pixelsPerUnit);
    std::optional<TextOutline> outline;
    if (outlineWidth > 0.0f) {
        outline = TextOutline{outlineColor, outlineWidth};
    }
    context.text->AddToDrawList(context.list, layout, placement, sortKey(), outline);
}
