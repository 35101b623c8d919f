/*
 * Turns a label's settings into laid-out glyphs in the draw list. Style gathers the fields into a
 * TextStyle in canvas units, and Draw and PreferredSize both start from it, so drawing and
 * measuring agree on scale, weight and wrapping. Draw rejects empty, clipped-away or transparent
 * text before the layout step. Nothing is cached here: each call parses and lays out the string
 * again.
 */
#include "platform/ui/text.h"

#include "platform/core/affine2.h"
#include "platform/render/text/rich_text.h"
#include "platform/render/text_engine.h"
#include "platform/scene/node.h"
#include "platform/scene/transform.h"

void Text::Reflect(FieldVisitor& visitor) {
    Graphic::Reflect(visitor);
    visitor.Field("text", text);
    visitor.Field("fontSize", fontSize);
    visitor.Enum("horizontal", horizontal, HORIZONTAL_NAMES);
    visitor.Enum("vertical", vertical, VERTICAL_NAMES);
    visitor.Field("bold", bold);
    visitor.Field("wrap", wrap);
    visitor.Field("autoSize", autoSize);
    visitor.Field("minSize", minSize);
    visitor.Field("maxSize", maxSize);
    visitor.Field("outlineColor", outlineColor);
    visitor.Field("outlineWidth", outlineWidth);
}

namespace {

// How much the node and its parents scale it up on the canvas, so the glyphs grow and shrink with the rect.
float CanvasScale(const Node& node) {
    // Only the y scales are multiplied, from the node up to the root: a node at 0.5 under a parent
    // at 2 gives 1.
    float scale = 1.0f;
    for (const Node* at = &node; at != nullptr; at = at->parent()) {
        scale *= at->transform().localScale().y;
    }
    return scale;
}

}  // namespace

TextStyle Text::Style() const {
    const UIRect area = Rect();
    const float scale = CanvasScale(node());
    TextStyle style;
    style.size = fontSize * scale;
    style.color = DrawColor();
    style.bold = bold;
    style.horizontal = horizontal;
    style.vertical = vertical;
    style.box = area.size();
    // A wrap width of 0 stands for no wrapping.
    style.wrapWidth = wrap ? area.size().x : 0.0f;
    if (autoSize) {
        style.autoSize = AutoSize{minSize * scale, maxSize * scale};
    }
    return style;
}

void Text::Draw(DrawContext& context) const {
    if (context.text == nullptr || text.empty()) {
        return;
    }
    const UIRect area = Rect();
    const auto clip = Clip();
    if (clip && !clip->Overlaps(area)) {
        return;
    }
    const TextStyle style = Style();
    if (style.color.a <= 0.0f) {
        return;
    }
    TextEngine& engine = *context.text;
    const TextLayoutResult layout = engine.Layout(RichText::Parse(text), style, engine.PixelsPerUnit(true));
    std::optional<TextOutline> outline;
    if (outlineWidth > 0.0f) {
        Color rim = outlineColor;
        // The rim fades with the text: rim alpha 0.5 on text at alpha 0.8 draws at 0.4.
        rim.a *= style.color.a;
        outline = TextOutline{rim, outlineWidth * CanvasScale(node())};
    }
    std::optional<TextEngine::Clip> cut;
    if (clip) {
        cut = TextEngine::Clip{clip->min, clip->max};
    }
    engine.AddToDrawList(context.list, layout, Affine2::FromTRS(area.center(), 0.0f, {1.0f, 1.0f}), sortKey(),
                         outline, cut);
}

Vec2 Text::PreferredSize(TextEngine& engine) const {
    TextStyle style = Style();
    // The box and auto-sizing are dropped so the rect's present size cannot pick the font size;
    // the wrap width set by Style stays.
    style.box = {};
    style.autoSize.reset();
    return engine.Measure(RichText::Parse(text), style, engine.PixelsPerUnit(true));
}
