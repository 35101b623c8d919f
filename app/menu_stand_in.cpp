/*
 * Draws a one-button menu and starts a level when the pointer is released. Drawing and tapping
 * both read the stored default mode and unlocked level afresh through the same two helpers, so the
 * level named on the button is the one a tap starts, and no copy has to be kept up to date.
 */
#include "app/menu_stand_in.h"

#include <algorithm>
#include <cmath>

#include "app/controller.h"
#include "app/language_manager.h"
#include "app/theme_table.h"
#include "localisation/format_text.h"
#include "platform/input/pointer.h"
#include "platform/render/draw_helpers.h"
#include "platform/render/rounded_rect.h"
#include "platform/render/sorting_layer.h"
#include "platform/ui/ui_input.h"
#include "profile/pref_info.h"

namespace {

constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// A stored number outside 0 to 4 would not be a valid mode to cast, so 7 or -1 gives MoveTheBox.
GameMode DefaultMode() {
    const int32_t mode = PrefInfo::GetPreference("DefaultMode", 0);
    return mode >= 0 && mode < 5 ? static_cast<GameMode>(mode) : GameMode::MoveTheBox;
}

// Keeps the level within 1 and the mode's total: with 40 levels, an unlocked count of 0 gives 1
// and 41 gives 40. The total must be at least 1 for the clamp to be valid.
int32_t LevelToPlay(GameMode mode) {
    return std::clamp(PrefInfo::GetTotalUnlockedLevel(mode), 1, Controller::GetTotalLevel(mode));
}

}  // namespace

MenuStandIn::MenuStandIn() {
    sortingLayer = SortingLayer::Interface;
    screenSpace = true;
}

void MenuStandIn::Update() {
    const Pointer* pointer = Pointer::Current();
    // A press already taken by the interface must not also start a level.
    if (pointer != nullptr && pointer->up() && !UIInput::TookThePress() && Controller::Instance != nullptr) {
        const GameMode mode = DefaultMode();
        Controller::Instance->ActiveGame(Controller::LevelRecord(mode, LevelToPlay(mode)));
    }
}

void MenuStandIn::Draw(DrawContext& context) const {
    const Vec2 canvas = context.canvasSize;
    const GameMode mode = DefaultMode();
    const Color modeColor = ThemeTable::Current().ModeColor(mode);
    AddText(context, sortKey(), "KERFEL", CentredBoldText(58.0f, WHITE), {canvas.x * 0.5f, canvas.y * 0.68f},
            TextOutline{{0.0f, 0.0f, 0.0f, 0.3f}, 2.0f});
    AddText(context, sortKey(), LanguageManager::LookUp("Mode_Name_" + std::string(ToString(mode))),
            CentredBoldText(22.0f, modeColor), {canvas.x * 0.5f, canvas.y * 0.52f});

    // Scales the button and its label together between 0.97 and 1.03.
    const float pulse = 1.0f + 0.03f * static_cast<float>(std::sin(context.time * 3.0));
    const Vec2 centre{canvas.x * 0.5f, canvas.y * 0.36f};
    const Vec2 half = Vec2{120.0f, 30.0f} * pulse;
    // The shadow is added before the button so that the button covers it. Using half the height as
    // corner radius gives fully round ends.
    context.list.Begin(sortKey(), 0);
    AddRoundedRect(context.list, centre - half + Vec2{0.0f, -5.0f}, centre + half + Vec2{0.0f, -5.0f}, half.y,
                   {0.0f, 0.0f, 0.0f, 0.2f});
    AddRoundedRect(context.list, centre - half, centre + half, half.y, modeColor);
    AddText(context, sortKey(),
            FormatText(LanguageManager::LookUp("LevelMenu_PlayLV_Text", "PLAY LEVEL {0}"),
                       {std::to_string(LevelToPlay(mode))}),
            CentredBoldText(20.0f * pulse, WHITE), centre);
}
