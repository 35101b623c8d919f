/*
 * Keeps per-mode looks for an image and a text and copies one of them onto the element on request.
 * SetUp must run before the first Change, since Change does not check for empty sprites or unset
 * text colours and would put them on as they are.
 */
#include "menu/ui_component.h"

#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

bool InRange(int mode, size_t size) {
    return mode >= 0 && static_cast<size_t>(mode) < size;
}

}  // namespace

void UIComponent::SetUp() {
    if (const UIImage* picture = image.Get()) {
        SetUpImage(*picture);
    }
    if (const Text* label = text.Get()) {
        SetUpText(*label);
    }
}

void UIComponent::SetUpImage(const UIImage& picture) {
    for (size_t i = 0; i < sprites.size(); ++i) {
        // The sprite alone decides whether a slot is empty. A slot with its own sprite keeps its
        // colour, even at alpha 0, until Change raises it.
        if (sprites[i].empty()) {
            sprites[i] = picture.sprite;
            if (i < colorsForSprite.size()) {
                colorsForSprite[i] = picture.color;
            }
        }
    }
}

void UIComponent::SetUpText(const Text& label) {
    for (Color& color : colors) {
        if (color.a == 0.0f) {
            color = label.color;
        }
    }
    for (Font& font : fonts) {
        if (font == Font::Unset) {
            font = label.bold ? Font::Bold : Font::Regular;
        }
    }
}

void UIComponent::Change(int mode) {
    if (UIImage* picture = image.Get(); picture != nullptr && InRange(mode, sprites.size())) {
        picture->sprite = sprites[static_cast<size_t>(mode)];
        if (InRange(mode, colorsForSprite.size())) {
            // A reference, so the raised alpha stays in the slot: {1, 1, 1, 0} becomes opaque
            // white for later changes too.
            Color& color = colorsForSprite[static_cast<size_t>(mode)];
            if (color.a == 0.0f) {
                color.a = 1.0f;
            }
            picture->color = color;
        }
    }
    if (Text* label = text.Get()) {
        if (InRange(mode, colors.size())) {
            label->color = colors[static_cast<size_t>(mode)];
        }
        if (InRange(mode, fonts.size()) && fonts[static_cast<size_t>(mode)] != Font::Unset) {
            label->bold = fonts[static_cast<size_t>(mode)] == Font::Bold;
        }
    }
}
