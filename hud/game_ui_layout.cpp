/*
 * Builds the in-level panel's node tree in code and stores each part in the GameUI reference that
 * drives it. Build adds the GameUI first, because the button listeners capture it and each step
 * writes into it, then makes the top bar, the bottom row, the help buttons and the dialogs. Some
 * parts are later found by child position or by name, so the order and names used here are part of
 * the contract with GameUI. The panel is left switched off at the end.
 */
#include "hud/game_ui_layout.h"

#include <memory>
#include <string>
#include <utility>

#include "base/i_game_flow.h"
#include "content/game_sprites.h"
#include "hud/game_ui.h"
#include "hud/help_dialogs.h"
#include "hud/hint_panel.h"
#include "hud/hint_panel_stuck.h"
#include "hud/skip_panel.h"
#include "interface/count_badge.h"
#include "interface/interface_kit.h"
#include "interface/pointer_bob.h"
#include "platform/anim/animator.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

constexpr float CHIP_WIDTH = 78.0f;
constexpr float CHIP_HEIGHT = 36.0f;
// Chips sit at plus and minus this value. With a width of 78 they span 93 to 171 from the centre,
// which clears the 180-wide title (90 each side) and stays inside the 360-wide bar.
constexpr float CHIP_X = 132.0f;
constexpr float CHIP_ICON = 24.0f;
constexpr float COUNTER_SIZE = 17.0f;
constexpr float TITLE_SIZE = 18.0f;
constexpr float HELP_BUTTON_SIZE = 56.0f;
constexpr float POINTER_SIZE = 46.0f;
// Slots along the bottom, from the row's centre.
constexpr float BACK_X = -144.0f;
// The left three slots are 60 apart, so BUTTON_SIZE has to stay under 60 for them not to touch.
constexpr float RETRY_X = -84.0f;
constexpr float REWIND_X = -24.0f;
// The help buttons are 56 wide: hint spans 54 to 110 and skip 116 to 172, leaving 6 between them
// and 8 to the edge of the 360-wide row.
constexpr float HINT_X = 82.0f;
constexpr float SKIP_X = 144.0f;
constexpr float ROW_RISE = 14.0f;
constexpr float ROW_RISE_TIME = 0.3f;
constexpr Color BADGE_COLOR = Look::BLUE;

// The bottom row rises into place whenever it is switched on.
std::shared_ptr<const AnimatorController> RowRise() {
    auto controller = std::make_shared<AnimatorController>();
    // Plays once: from 14 below, past the resting height by 2 at 0.21 seconds, and back to it at
    // 0.3.
    controller->states.push_back(
        {.name = "Rise",
         .duration = ROW_RISE_TIME,
         .loop = false,
         .next = "Shown",
         .curves = {
             {.path = "",
              .property = CurveProperty::PositionY,
              .curve = Curve({{0.0f, -ROW_RISE}, {ROW_RISE_TIME * 0.7f, 2.0f}, {ROW_RISE_TIME, 0.0f}})}}});
    // Holds the row at its resting height once the rise is over.
    controller->states.push_back(
        {.name = "Shown",
         .duration = 1.0f,
         .loop = true,
         .next = "",
         .curves = {{.path = "", .property = CurveProperty::PositionY, .curve = Curve({{0.0f, 0.0f}})}}});
    return controller;
}

// A white chip of the top bar: a picture on the left, a count on the right.
Node& Chip(const InterfaceKit& kit, Node& bar, const std::string& name, float x) {
    // A corner radius of half the height turns both ends into half circles.
    return kit
        .Rounded(bar, name, {{x, 0.0f}, {CHIP_WIDTH, CHIP_HEIGHT}}, Look::CARD, CHIP_HEIGHT * 0.5f, true)
        .node();
}

Text& ChipCount(const InterfaceKit& kit, Node& chip, const std::string& name) {
    // The label is 34 wide and spans -4 to 30 inside the chip, starting where the goal picture
    // ends. It stays empty until GameUI::UpdateTarget fills it.
    Text& count = kit.Label(chip, name, {{13.0f, 0.0f}, {CHIP_WIDTH - CHIP_ICON - 20.0f, CHIP_HEIGHT - 8.0f}},
                            "", COUNTER_SIZE, Look::INK);
    // Keeps a count such as "12/15" on one line.
    count.wrap = false;
    return count;
}

// A hand over a slot's button, pointing down at it.
Node& Pointer(const InterfaceKit& kit, Node& slot, const std::string& name) {
    // Half the button plus half the hand puts the hand's lower edge level with the top of a
    // BUTTON_SIZE button.
    Node& holder = kit.Box(
        slot, name,
        {{-4.0f, GameUILayout::BUTTON_SIZE * 0.5f + POINTER_SIZE * 0.5f}, {POINTER_SIZE, POINTER_SIZE}});
    // The bobbing component sits on the inner picture, while GameUI switches the holder around it.
    kit.Image(holder, "Hand", {{0.0f, 0.0f}, {POINTER_SIZE, POINTER_SIZE}}, Look::WHITE,
              Sprites::HAND_POINTER_DOWN)
        .node()
        .AddComponent<PointerBob>();
    // Hidden until GameUI::ShowOnePointer or ShowRetryHand calls for it.
    holder.SetActive(false);
    return holder;
}

Button& RoundButton(const InterfaceKit& kit, Node& slot, const std::string& name, Color face,
                    std::string_view icon, Color iconColor, float size) {
    return kit.IconButton(slot, name, {{0.0f, 0.0f}, {size, size}}, face, icon, iconColor);
}

void BuildTopBar(const InterfaceKit& kit, Node& hud, GameUI& ui) {
    // Anchored to the top centre; lowering it by half its height brings its upper edge to the top
    // of the screen area.
    Node& bar = kit.Box(
        hud, "Top Bar",
        {{0.0f, -GameUILayout::TOP_BAR_HEIGHT * 0.5f}, {360.0f, GameUILayout::TOP_BAR_HEIGHT}, {0.5f, 1.0f}});
    Text& title = kit.Label(bar, "Level Title", {{0.0f, 2.0f}, {180.0f, 56.0f}}, "", TITLE_SIZE, Look::INK);
    title.outlineColor = {1.0f, 1.0f, 1.0f, 0.8f};
    title.outlineWidth = 1.5f;
    // A long mode name shrinks the title rather than pushing it onto a third line.
    title.wrap = false;
    ui.currentLevelText = &title;

    Node& cuts = Chip(kit, bar, "Cut Chip", -CHIP_X);
    kit.Image(cuts, "Cut Icon", {{-CHIP_WIDTH * 0.5f + 20.0f, 0.0f}, {CHIP_ICON - 2.0f, CHIP_ICON - 2.0f}},
              Look::INK_SOFT, Sprites::ICON_CUT);
    ui.totalSliceText = &ChipCount(kit, cuts, "Cut Counter");

    Node& goal = Chip(kit, bar, "Goal Chip", CHIP_X);
    // The five children must be added in the order move, star, destroy, kill, rescue, because
    // GameUI shows the one whose position equals the goal kind.
    Node& kinds =
        kit.Box(goal, "Goals", {{-CHIP_WIDTH * 0.5f + 21.0f, 0.0f}, {CHIP_ICON + 4.0f, CHIP_ICON + 4.0f}});
    const Place whole{{0.0f, 0.0f}, {CHIP_ICON + 4.0f, CHIP_ICON + 4.0f}};
    Node& move = kit.Box(kinds, "Move Goal", whole);
    // The ring has to come first: GameUI::ShowGoal swaps the sprite of child 1, which is the icon
    // added next.
    kit.Rounded(move, "Ring", whole, Look::CARD_TINT, (CHIP_ICON + 4.0f) * 0.5f);
    kit.Image(move, "Icon", whole, Look::WHITE, Sprites::GOAL_ICONS[0]);
    kit.Image(kit.Box(kinds, "Star Goal", whole), "Icon", whole, Look::WHITE, Sprites::STAR);
    Node& destroy = kit.Box(kinds, "Destroy Goal", whole);
    // This must stay child 0 of its goal. The orange is only a starting colour, replaced by that
    // of the shapes to destroy.
    kit.Rounded(destroy, "Shape", {{0.0f, 0.0f}, {CHIP_ICON - 2.0f, CHIP_ICON - 2.0f}}, Look::ORANGE, 6.0f);
    kit.Image(kit.Box(kinds, "Kill Goal", whole), "Icon", whole, Look::WHITE, Sprites::CREATURE_MONSTER);
    kit.Image(kit.Box(kinds, "Rescue Goal", whole), "Icon", whole, Look::WHITE, Sprites::CREATURE_STICKMAN);
    // GameUI::SetUp reads these children only once, so a goal picture added after that would be
    // missed.
    ui.modeTargetInfoContent = &kinds;
    ui.goalLineText = &ChipCount(kit, goal, "Goal Line");
}

void BuildButtonRow(const InterfaceKit& kit, Node& hud, GameUI& ui) {
    const Place rowPlace{
        GameUI::BUTTON_ROW_POSITION, {360.0f, GameUILayout::BUTTON_SIZE + 12.0f}, {0.5f, 0.0f}};
    // Placed with the same constant that GameUI::SetUp puts the row back to, so both agree on the
    // resting place.
    Node& row = kit.Box(hud, "Buttons", rowPlace);
    const float size = GameUILayout::BUTTON_SIZE;
    const Vec2 slotSize{size, size};

    Node& backSlot = kit.Box(row, "Back Slot", {{BACK_X, 0.0f}, slotSize});
    RoundButton(kit, backSlot, "Back", Look::CARD, Sprites::ICON_HOME, Look::INK, size)
        .onClick.AddListener([&ui] { ui.Back(); });
    // The shop lesson points at the home button, so this pointer hangs in the back slot.
    ui.tutShop = &Pointer(kit, backSlot, "Shop Pointer");

    Node& retrySlot = kit.Box(row, "Retry Slot", {{RETRY_X, 0.0f}, slotSize});
    RoundButton(kit, retrySlot, "Retry", Look::CARD, Sprites::ICON_RETRY, Look::INK, size)
        .onClick.AddListener([&ui] { ui.Retry(); });
    ui.tutRetry = &Pointer(kit, retrySlot, "Retry Pointer");

    // This slot has to be the third child of the row, since GameUI::RewindButton fetches child 2
    // and shows, hides and scales it as a whole.
    Node& rewindSlot = kit.Box(row, "Rewind Slot", {{REWIND_X, 0.0f}, slotSize});
    RoundButton(kit, rewindSlot, "Rewind", Look::CARD, Sprites::ICON_REWIND, Look::INK, size)
        .onClick.AddListener([] {
            // Goes straight to the flow instead of through GameUI, so neither canPress nor the
            // retry count plays a part in a rewind.
            if (IGameFlow* flow = IGameFlow::Required("the rewind button")) {
                flow->Rewind();
            }
        });
    // GameUI finds this animator through buttonHolder and switches it off while it repositions the
    // row.
    auto& rise = row.AddComponent<Animator>();
    rise.unscaledTime = true;
    rise.controller = RowRise();
    ui.buttonHolder = &row;
}

// A hint or skip button with its count badge, shown and hidden as one.
Node& HelpSlot(const InterfaceKit& kit, Node& row, const std::string& name, float x, Color face,
               std::string_view icon) {
    Node& slot = kit.Box(row, name + " Slot", {{x, 0.0f}, {HELP_BUTTON_SIZE, HELP_BUTTON_SIZE}});
    // The button takes the plain name and the slot the name with "Slot" added; callers look the
    // button up by that plain name to attach its listener.
    RoundButton(kit, slot, name, face, icon, Look::WHITE, HELP_BUTTON_SIZE);
    return slot;
}

void BuildHelpButtons(const InterfaceKit& kit, Node& hud, GameUI& ui) {
    const Place rowPlace{GameUI::BUTTON_ROW_POSITION, {360.0f, HELP_BUTTON_SIZE + 12.0f}, {0.5f, 0.0f}};
    // A row of its own at the same height, so the rise animation leaves hint and skip alone and
    // the child positions in the other row stay as GameUI expects.
    Node& row = kit.Box(hud, "Help Buttons", rowPlace);
    // About 20 units right and up from the centre, over the button's upper right edge.
    const Vec2 corner{HELP_BUTTON_SIZE * 0.36f, HELP_BUTTON_SIZE * 0.36f};

    Node& hint = HelpSlot(kit, row, "Hint", HINT_X, Look::ORANGE, Sprites::ICON_HINT);
    Button::Find(hint, "Hint")->onClick.AddListener([&ui] { ui.ShowHintPanel(); });
    const CountBadge hints = CountBadge::Build(kit, hint, "Hint Badge", corner, BADGE_COLOR);
    ui.hintBtn = &hint;
    ui.hintAmountPanel = &hints.node;
    ui.amountHintImage = &hints.image;
    ui.hintButtonText = &hints.count;
    ui.tutHint = &Pointer(kit, hint, "Hint Pointer");
    // A second hand in the same spot as the hint pointer: that one appears once ever, this one
    // whenever the retry count reaches its mark.
    ui.handHintObj = &Pointer(kit, hint, "Hint Hand");

    Node& skip = HelpSlot(kit, row, "Skip", SKIP_X, Look::PURPLE, Sprites::ICON_SKIP);
    Button::Find(skip, "Skip")->onClick.AddListener([&ui] { ui.ShowSkipPanel(); });
    const CountBadge skips = CountBadge::Build(kit, skip, "Skip Badge", corner, BADGE_COLOR);
    ui.skipBtn = &skip;
    ui.skipAmountPanel = &skips.node;
    ui.amountSkipImage = &skips.image;
    ui.skipButtonText = &skips.count;
    ui.tutSkip = &Pointer(kit, skip, "Skip Pointer");
}

}  // namespace

GameUI& GameUILayout::Build(const InterfaceKit& kit, Node& hud, Node& panels) {
    // A node that already has its own rectangle keeps it; otherwise it is stretched over its
    // parent.
    if (hud.GetComponent<RectTransform>() == nullptr) {
        hud.AddComponent<RectTransform>().Stretch();
    }
    auto& ui = hud.AddComponent<GameUI>();
    BuildTopBar(kit, hud, ui);
    BuildButtonRow(kit, hud, ui);
    BuildHelpButtons(kit, hud, ui);
    // The dialogs go under a separate parent, so switching the panel off does not switch them off
    // with it.
    const HelpDialogs dialogs = HelpDialogs::Build(kit, panels);
    ui.hintPanel = &dialogs.hint;
    ui.skipPanel = &dialogs.skip;
    ui.hintPanel_Stuck = &dialogs.stuck;
    // Shown by the application controller when a level starts.
    hud.SetActive(false);
    return ui;
}
