#pragma once

#include <string>
#include <string_view>

#include "interface/interface_look.h"
#include "platform/core/color.h"
#include "platform/core/vec2.h"

class Button;
class Node;
class Scene;
class Text;
class UIImage;

// Where a box sits in its parent's rect: the point of the parent it is placed from (0..1 each way, the
// parent's centre by default) and its offset from there in canvas units, y up.
struct Place {
    Vec2 position;
    Vec2 size;
    Vec2 anchor{0.5f, 0.5f};
};

// A button with the label on its face.
struct LabelledButton {
    Button& button;
    Text& label;
};

// Builds interface nodes in the game's look. Every node gets a RectTransform; names given here are the
// names scripts and tests find the elements by.
class InterfaceKit {
public:
    explicit InterfaceKit(Scene& scene) : scene_(scene) {}

    Scene& scene() const { return scene_; }

    // A plain box: groups children, takes no presses.
    Node& Box(Node& parent, const std::string& name, const Place& place) const;
    // A box covering its parent.
    Node& Cover(Node& parent, const std::string& name) const;
    // A picture (a plain coloured quad without a sprite).
    UIImage& Image(Node& parent, const std::string& name, const Place& place, Color color,
                   std::string_view sprite = {}) const;
    // A rounded box; `shadow` lays a soft copy under it, `Look::LIP` lower (drawn and hidden with it).
    UIImage& Rounded(Node& parent, const std::string& name, const Place& place, Color color, float radius,
                     bool shadow = false) const;
    // A text on one line in its box, centred, bold by default, shrinking to fit when it is too long; set
    // `wrap` on the result for a text that may take several lines.
    Text& Label(Node& parent, const std::string& name, const Place& place, const std::string& text,
                float fontSize, Color color, bool bold = true) const;
    // A label showing the text of a language key, following every change of language.
    Text& KeyLabel(Node& parent, const std::string& name, const Place& place, const std::string& key,
                   float fontSize, Color color, bool bold = true) const;
    // A rounded button with a darker lip and a white bold label.
    LabelledButton TextButton(Node& parent, const std::string& name, const Place& place, Color face,
                              const std::string& label, float fontSize = Look::BUTTON_SIZE) const;
    // The same with the text of a language key on its face.
    LabelledButton KeyButton(Node& parent, const std::string& name, const Place& place, Color face,
                             const std::string& key, float fontSize = Look::BUTTON_SIZE) const;
    // Gives a button's face a new colour, and its lip the matching darker shade.
    static void PaintFace(UIImage& face, Color color);
    // A round button showing a picture.
    Button& IconButton(Node& parent, const std::string& name, const Place& place, Color face,
                       std::string_view sprite, Color iconColor = Look::WHITE) const;
    // A bar: a rounded track and the fill over it, whose fillAmount is returned for the caller to set.
    UIImage& Bar(Node& parent, const std::string& name, const Place& place, Color track, Color fill) const;

    // Turns `panel` into a dialog: it covers the screen with a dim that takes every press, opens with a
    // pop-in and closes through its "Close" trigger. Returns the white card of `size` in the middle, to
    // fill with the dialog's parts.
    Node& DialogCard(Node& panel, Vec2 size) const;
    // The dialog's title across the top of its card.
    Text& CardTitle(Node& card, const std::string& text, Color color = Look::INK) const;
    // The same showing the text of a language key.
    Text& CardKeyTitle(Node& card, const std::string& key, Color color = Look::INK) const;
    // A small round close button at the card's top right corner.
    Button& CloseButton(Node& card) const;

private:
    // Where a card's title goes: across its top, clear of the close button.
    static Place TitlePlace(const Node& card);

    Scene& scene_;
};
