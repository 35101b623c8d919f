/*
 * Makes the interface's standard pieces from code, each built on a simpler one. Box and Cover
 * create a node with a rectangle; Image, Rounded and Label put a picture or text on a Box;
 * buttons, bars and cards combine those. Pictures ignore presses unless a method turns that on
 * again, as the buttons and the dimmed backdrop do. The kit keeps no record of what it makes: the
 * nodes belong to the scene's tree and the caller gets references.
 */
#include "interface/interface_kit.h"

#include <algorithm>

#include "localisation/localized_label.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/panel_animations.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

constexpr float CLOSE_BUTTON_SIZE = 40.0f;
constexpr float TITLE_HEIGHT = 44.0f;

// Both anchors are the same point, so sizeDelta is the full size and not a margin. TitlePlace
// relies on this.
void PlaceRect(RectTransform& rect, const Place& place) {
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
}

}  // namespace

Node& InterfaceKit::Box(Node& parent, const std::string& name, const Place& place) const {
    Node& node = scene_.CreateNode(name, &parent);
    PlaceRect(node.AddComponent<RectTransform>(), place);
    return node;
}

Node& InterfaceKit::Cover(Node& parent, const std::string& name) const {
    Node& node = scene_.CreateNode(name, &parent);
    node.AddComponent<RectTransform>().Stretch();
    return node;
}

UIImage& InterfaceKit::Image(Node& parent, const std::string& name, const Place& place, Color color,
                             std::string_view sprite) const {
    auto& image = Box(parent, name, place).AddComponent<UIImage>();
    image.color = color;
    image.sprite = std::string(sprite);
    // Decoration must not catch presses meant for the button or panel around it.
    image.raycastTarget = false;
    return image;
}

UIImage& InterfaceKit::Rounded(Node& parent, const std::string& name, const Place& place, Color color,
                               float radius, bool shadow) const {
    auto& image = Image(parent, name, place, color);
    image.type = UIImage::Type::Sliced;
    image.cornerRadius = radius;
    if (shadow) {
        image.shadowColor = Look::SHADOW;
        image.shadowOffset = Look::LIP;
    }
    return image;
}

Text& InterfaceKit::Label(Node& parent, const std::string& name, const Place& place, const std::string& text,
                          float fontSize, Color color, bool bold) const {
    auto& label = Box(parent, name, place).AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    // One line that shrinks to fit: a size of 20 may go down to 11 (55%) before a long translation
    // no longer fits.
    label.wrap = false;
    label.autoSize = true;
    label.minSize = fontSize * 0.55f;
    label.maxSize = fontSize;
    return label;
}

Text& InterfaceKit::KeyLabel(Node& parent, const std::string& name, const Place& place, const std::string& key,
                             float fontSize, Color color, bool bold) const {
    // Starts empty; the text is left to the LocalizedLabel added next.
    Text& label = Label(parent, name, place, std::string(), fontSize, color, bold);
    label.node().AddComponent<LocalizedLabel>().key = key;
    return label;
}

LabelledButton InterfaceKit::KeyButton(Node& parent, const std::string& name, const Place& place, Color face,
                                       const std::string& key, float fontSize) const {
    LabelledButton button = TextButton(parent, name, place, face, std::string(), fontSize);
    button.label.node().AddComponent<LocalizedLabel>().key = key;
    return button;
}

LabelledButton InterfaceKit::TextButton(Node& parent, const std::string& name, const Place& place, Color face,
                                        const std::string& label, float fontSize) const {
    auto& image = Rounded(parent, name, place, face, Look::BUTTON_RADIUS);
    // Rounded builds on Image, which turned presses off, so the face needs them back to be
    // clickable.
    image.raycastTarget = true;
    PaintFace(image, face);
    image.shadowOffset = Look::LIP;
    auto& button = image.node().AddComponent<Button>();
    // Leaves 8 free at each side and 4 above and below: a 112 by 60 button gets a 96 by 52 label.
    Text& text = Label(image.node(), "Label", {{0.0f, 1.0f}, {place.size.x - 16.0f, place.size.y - 8.0f}},
                       label, fontSize, Look::WHITE);
    text.outlineColor = Look::Darker(face, 0.35f);
    text.outlineWidth = 1.2f;
    return {button, text};
}

// Use this to recolour a button too: setting the colour alone would leave the lip in the old
// shade.
void InterfaceKit::PaintFace(UIImage& face, Color color) {
    face.color = color;
    face.shadowColor = Look::Darker(color);
}

Button& InterfaceKit::IconButton(Node& parent, const std::string& name, const Place& place, Color face,
                                 std::string_view sprite, Color iconColor) const {
    // Half the shorter side rounds the ends fully, so a square place becomes a circle.
    const float radius = std::min(place.size.x, place.size.y) * 0.5f;
    auto& image = Rounded(parent, name, place, face, radius);
    image.raycastTarget = true;
    PaintFace(image, face);
    image.shadowOffset = Look::LIP;
    auto& button = image.node().AddComponent<Button>();
    Image(image.node(), "Icon", {{0.0f, 0.0f}, place.size * 0.62f}, iconColor, sprite);
    return button;
}

// Returns the fill, not the track, so the caller moves the bar through fillAmount. It starts empty
// at 0, and the track is the fill's parent.
UIImage& InterfaceKit::Bar(Node& parent, const std::string& name, const Place& place, Color track,
                           Color fill) const {
    const float radius = place.size.y * 0.5f;
    auto& back = Rounded(parent, name, place, track, radius);
    auto& bar = Image(back.node(), "Fill", {{0.0f, 0.0f}, place.size}, fill);
    bar.type = UIImage::Type::Filled;
    bar.cornerRadius = radius;
    bar.fillAmount = 0.0f;
    return bar;
}

Node& InterfaceKit::DialogCard(Node& panel, Vec2 size) const {
    // The panel may come from Cover, which has already given it a stretched rectangle; a plain
    // node gets one here.
    if (panel.GetComponent<RectTransform>() == nullptr) {
        panel.AddComponent<RectTransform>().Stretch();
    }
    // Made before the card so that it lies behind it. Its empty place is replaced by the stretch,
    // and it takes presses so that they do not reach what is under the dialog.
    auto& dim = Image(panel, "Dim", {}, Look::DIM);
    dim.node().GetComponent<RectTransform>()->Stretch();
    dim.raycastTarget = true;
    PanelAnimations::Attach(panel, PanelAnimations::PopIn());
    // Returns the card, to which content is added, and not the panel, which is what gets shown and
    // hidden.
    return Rounded(panel, "Card", {{0.0f, 0.0f}, size}, Look::CARD, Look::CARD_RADIUS, true).node();
}

// Needs a card placed by size, as DialogCard makes it; a stretched node's sizeDelta is not its
// width. The title gives up 58 on both sides to stay centred clear of the close button: a card 320
// wide leaves 320 - 116 = 204.
Place InterfaceKit::TitlePlace(const Node& card) {
    const Vec2 size = card.GetComponent<RectTransform>()->sizeDelta;
    return {{0.0f, -TITLE_HEIGHT * 0.5f - 14.0f}, {size.x - 2.0f * (CLOSE_BUTTON_SIZE + 18.0f), TITLE_HEIGHT},
            {0.5f, 1.0f}};
}

Text& InterfaceKit::CardTitle(Node& card, const std::string& text, Color color) const {
    return Label(card, "Title", TitlePlace(card), text, Look::TITLE_SIZE, color);
}

Text& InterfaceKit::CardKeyTitle(Node& card, const std::string& key, Color color) const {
    return KeyLabel(card, "Title", TitlePlace(card), key, Look::TITLE_SIZE, color);
}

Button& InterfaceKit::CloseButton(Node& card) const {
    // Measured from the top right corner: the centre lies 20 + 8 = 28 in from both edges, which
    // leaves a margin of 8.
    const float offset = CLOSE_BUTTON_SIZE * 0.5f + 8.0f;
    LabelledButton close = TextButton(card, "Close", {{-offset, -offset}, {CLOSE_BUTTON_SIZE, CLOSE_BUTTON_SIZE},
                                                     {1.0f, 1.0f}},
                                      Look::RED, "\xC3\x97", 26.0f);
    return close.button;
}
