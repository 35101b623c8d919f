/*
 * Builds one mode card as a tree of nodes and hands its parts to the ModeButton on the root. Build
 * makes the root, the face, the picture and the name, then three helpers hang the progress row,
 * the play state and the lock state on the face. Both states are built for every card in the same
 * corner and neither is switched off here, so choosing between them is left to the user of the
 * card. The texts start empty, because only their look and place are settled here.
 */
#include "menu/mode_card_builder.h"

#include <string>

#include "base/theme_table.h"
#include "content/game_sprites.h"
#include "interface/interface_kit.h"
#include "menu/mode_button.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

constexpr float RADIUS = 18.0f;
constexpr float ICON_DISC = 56.0f;
// Places are centres measured from the middle of the card, which spans -164 to 164. The picture
// sits at -164 + 12 + 28 = -124, so the middle column starts at -124 + 28 + 12 = -84.
constexpr float ICON_X = -ModeCardBuilder::SIZE.x * 0.5f + 12.0f + ICON_DISC * 0.5f;
// The middle column, between the picture and the buttons.
constexpr float MIDDLE_LEFT = ICON_X + ICON_DISC * 0.5f + 12.0f;
constexpr float RIGHT_EDGE = ModeCardBuilder::SIZE.x * 0.5f - 12.0f;
// The name runs across the top over the whole width; the rows below stop short of the buttons.
constexpr float NAME_WIDTH = RIGHT_EDGE - MIDDLE_LEFT;
constexpr float NAME_Y = 21.0f;
// The column ends at -84 + 146 = 62 and the level-list button starts at 87 - 19 = 68, so widening
// it by more than 6 runs the text under that button.
constexpr float MIDDLE_WIDTH = 146.0f;
constexpr float MIDDLE_X = MIDDLE_LEFT + MIDDLE_WIDTH * 0.5f;
constexpr float BAR_WIDTH = 100.0f;
constexpr float BAR_HEIGHT = 10.0f;
constexpr float BAR_Y = 0.0f;
constexpr float LEVEL_Y = -20.0f;
constexpr float ROUND_BUTTON = 38.0f;
constexpr float PLAY_X = RIGHT_EDGE - ROUND_BUTTON * 0.5f;
constexpr float LEVELS_X = PLAY_X - ROUND_BUTTON - 8.0f;
// Puts the tops of the buttons at -10 + 19 = 9, just under the name, whose box ends at 21 - 11 =
// 10.
constexpr float BUTTON_Y = -10.0f;
constexpr Color SOFT_WHITE{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Color DISC{1.0f, 1.0f, 1.0f, 0.26f};

// The text starts at the left edge of its box while a place gives the centre, so callers pass the
// left edge plus half the width. With wrapping off, a long text stays on one line.
Text& LeftLabel(const InterfaceKit& kit, Node& parent, const std::string& name, const Place& place,
                float size, Color color, Color rim) {
    Text& label = kit.Label(parent, name, place, "", size, color);
    label.horizontal = HorizontalAlignment::Left;
    label.wrap = false;
    label.outlineColor = rim;
    label.outlineWidth = 1.0f;
    return label;
}

void BuildProgress(const InterfaceKit& kit, Node& face, ModeButton& card, Color color) {
    const float barX = MIDDLE_LEFT + BAR_WIDTH * 0.5f;
    UIImage& fill = kit.Bar(face, "Progress", {{barX, BAR_Y}, {BAR_WIDTH, BAR_HEIGHT}},
                            Look::Darker(color, 0.3f), Look::WHITE);
    UIImage& light = kit.Image(fill.node(), "Light", {{0.0f, 2.0f}, {BAR_WIDTH - 6.0f, 2.5f}},
                               Look::Lighter(color, 0.55f));
    // Lets the highlight be cut to a fraction of its width, so it can be kept in step with the bar
    // beneath it.
    light.type = UIImage::Type::Filled;
    light.cornerRadius = 1.25f;
    card.progressBar = &fill;
    card.progressLight = &light;
    // The count takes what the bar leaves of the column: it starts at -84 + 100 + 6 = 22 and is 62
    // - 22 = 40 wide.
    const float countLeft = MIDDLE_LEFT + BAR_WIDTH + 6.0f;
    const float countWidth = MIDDLE_LEFT + MIDDLE_WIDTH - countLeft;
    card.progressText =
        &LeftLabel(kit, face, "Count", {{countLeft + countWidth * 0.5f, BAR_Y}, {countWidth, 16.0f}},
                   Look::SMALL_SIZE - 1.0f, Look::WHITE, Look::Darker(color, 0.35f));
}

void BuildPlayState(const InterfaceKit& kit, Node& face, ModeButton& card, Color color,
                    const std::string& modeName) {
    Node& play = kit.Cover(face, "Play State");
    card.playState = &play;
    card.currentLevelText = &LeftLabel(kit, play, "Level", {{MIDDLE_X, LEVEL_Y}, {MIDDLE_WIDTH, 16.0f}},
                                       Look::SMALL_SIZE, SOFT_WHITE, Look::Darker(color, 0.35f));
    Button& levels =
        kit.IconButton(play, modeName + " Levels", {{LEVELS_X, BUTTON_Y}, {ROUND_BUTTON, ROUND_BUTTON}},
                       Look::Darker(color, 0.2f), Sprites::ICON_LEVELS);
    Button& start =
        kit.IconButton(play, modeName + " Play", {{PLAY_X, BUTTON_Y}, {ROUND_BUTTON, ROUND_BUTTON}},
                       Look::WHITE, Sprites::ICON_PLAY, color);
    card.levelsButton = &levels;
    card.playButton = &start;
}

void BuildLockState(const InterfaceKit& kit, Node& face, ModeButton& card, Color color) {
    Node& lock = kit.Cover(face, "Lock State");
    card.lockState = &lock;
    // The lock and the price tag stand on the centres of the play and level-list buttons, so
    // moving those buttons moves both states.
    kit.Image(lock, "Lock", {{PLAY_X, BUTTON_Y}, {44.0f, 44.0f}}, Look::WHITE, Sprites::LOCK);
    Node& tag = kit.Box(lock, "Price", {{LEVELS_X, BUTTON_Y}, {56.0f, 24.0f}});
    kit.Rounded(tag, "Back", {{0.0f, 0.0f}, {56.0f, 24.0f}}, Look::Darker(color, 0.3f), 12.0f);
    kit.Image(tag, "Coin", {{-16.0f, 0.0f}, {18.0f, 18.0f}}, Look::WHITE, Sprites::COIN);
    card.priceText =
        &kit.Label(tag, "Amount", {{8.0f, 0.0f}, {30.0f, 18.0f}}, "", Look::SMALL_SIZE, Look::WHITE);
    card.priceTag = &tag;
}

}  // namespace

ModeButton& ModeCardBuilder::Build(const InterfaceKit& kit, Node& cards, GameMode mode) {
    const std::string modeName(ToString(mode));
    const Color color = ThemeTable::Current().ModeColor(mode);
    Node& node = kit.Box(cards, modeName, {{0.0f, 0.0f}, SIZE, {0.5f, 1.0f}});
    auto& card = node.AddComponent<ModeButton>();
    card.fade = &node.AddComponent<CanvasGroup>();

    UIImage& face = kit.Rounded(node, "Face", {{0.0f, 0.0f}, SIZE}, color, RADIUS, true);
    face.raycastTarget = true;
    card.face = &face;
    card.faceColor = color;
    auto& faceButton = face.node().AddComponent<Button>();
    faceButton.name = modeName;
    card.cardButton = &faceButton;
    // Covers the upper half of the face, inset by 6: centred at 16 and 32 high, it spans 0 to 32
    // while the face ends at 38. The radius is smaller by the same 6, which keeps both corners
    // parallel.
    kit.Rounded(face.node(), "Gloss", {{0.0f, SIZE.y * 0.25f - 3.0f}, {SIZE.x - 12.0f, SIZE.y * 0.5f - 6.0f}},
                Color{1.0f, 1.0f, 1.0f, 0.10f}, RADIUS - 6.0f);

    UIImage& disc = kit.Rounded(face.node(), "Icon Disc", {{ICON_X, 0.0f}, {ICON_DISC, ICON_DISC}}, DISC,
                                ICON_DISC * 0.5f);
    // A mode past the end of the icon list keeps a bare disc. A negative value becomes a huge
    // size_t and fails the same test.
    if (const auto index = static_cast<size_t>(ToInt(mode)); index < Sprites::MODE_ICONS.size()) {
        kit.Image(disc.node(), "Icon", {{0.0f, 0.0f}, {46.0f, 46.0f}}, Look::WHITE,
                  Sprites::MODE_ICONS[index]);
    }
    card.modeNameText =
        &LeftLabel(kit, face.node(), "Name", {{MIDDLE_LEFT + NAME_WIDTH * 0.5f, NAME_Y}, {NAME_WIDTH, 22.0f}},
                   Look::BODY_SIZE, Look::WHITE, Look::Darker(color, 0.35f));
    BuildProgress(kit, face.node(), card, color);
    BuildPlayState(kit, face.node(), card, color, modeName);
    BuildLockState(kit, face.node(), card, color);
    return card;
}
