/*
 * Shows the current mode at the top of the level list and animates the change to a neighbour. Init
 * gathers names and dots by child order, so a child's index is its mode, and the other methods
 * rely on that. SetMode puts everything at rest for one mode; Slide then moves two names for show
 * without changing the stored mode. Slide must therefore follow SetMode, which ends by stopping
 * slides that are still running.
 */
#include "menu/level_mode_header.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/game_tables.h"
#include "base/theme_table.h"
#include "localisation/language_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

// A fraction of the remaining way per frame, not per second, so the slide takes less time at a
// higher frame rate.
constexpr float SLIDE_FACTOR = 0.3f;
constexpr float SLIDE_DONE = 5.0f;
constexpr float DOT_DARKER = 0.4f;
// The arrow on a button that leads nowhere.
constexpr float DIM_ICON_ALPHA = 0.3f;

Color WhiteAt(float alpha) {
    return {1.0f, 1.0f, 1.0f, alpha};
}

}  // namespace

void LevelModeHeader::Init() {
    // Entries are appended without clearing, so a second call would list every name and dot twice.
    for (size_t i = 0; modeNameContainer && i < modeNameContainer->childCount(); ++i) {
        modeNames.emplace_back(modeNameContainer->GetChild(i));
    }
    for (size_t i = 0; pageIndicatorContainer && i < pageIndicatorContainer->childCount(); ++i) {
        Node* dot = pageIndicatorContainer->GetChild(i)->GetChild(0);
        // A dot without a fill still gets an empty entry, which keeps later dots matched to their
        // modes. SetPage skips such entries.
        pageIndicators.emplace_back(dot != nullptr ? dot->GetComponent<UIImage>() : nullptr);
    }
    SetPage(0);
}

void LevelModeHeader::SetPage(int current) {
    for (size_t i = 0; i < pageIndicators.size(); ++i) {
        if (!pageIndicators[i]) {
            continue;
        }
        Color colour{0.0f, 0.0f, 0.0f, 0.0f};
        // The colour is looked up only for a dot that matches, so a mode beyond the dots simply
        // leaves them all clear. Darkening stops at zero: a channel of 0.9 becomes 0.5, one of
        // 0.25 becomes 0.
        if (static_cast<int>(i) == current) {
            const Color mode = ThemeTable::Current().ModeColor(static_cast<GameMode>(current));
            colour = {std::max(mode.r - DOT_DARKER, 0.0f), std::max(mode.g - DOT_DARKER, 0.0f),
                      std::max(mode.b - DOT_DARKER, 0.0f), mode.a};
        }
        pageIndicators[i]->color = colour;
    }
}

void LevelModeHeader::SetMode(GameMode mode) {
    mode_ = mode;
    const int index = ToInt(mode);
    SetPage(index);
    // At either end the arrow is only dimmed; its button stays active and still takes clicks.
    const bool atFirst = index <= 0;
    const bool atLast = index >= GameTables::TOTAL_BASIC_MODE - 1;
    if (leftBtn) {
        leftBtn->color = WhiteAt(atFirst ? ARROW_END_ALPHA : ARROW_ALPHA);
    }
    if (rightBtn) {
        rightBtn->color = WhiteAt(atLast ? ARROW_END_ALPHA : ARROW_ALPHA);
    }
    const Color colour = ThemeTable::Current().ModeColor(mode);
    for (auto [icon, dim] : {std::pair{leftIcon, atFirst}, std::pair{rightIcon, atLast}}) {
        if (icon) {
            icon->color = {colour.r, colour.g, colour.b, dim ? DIM_ICON_ALPHA : 1.0f};
        }
    }
    for (size_t i = 0; i < modeNames.size(); ++i) {
        if (auto* name = modeNames[i] ? modeNames[i]->GetComponent<Text>() : nullptr) {
            const auto named = static_cast<GameMode>(i);
            const std::string key(ToString(named));
            // Texts are looked up afresh on each call, so they follow a change of language at the
            // next SetMode. The mode's own key stands in when there is no translation.
            name->text = LanguageManager::LookUp("Mode_Name_" + key, key);
            name->color = ThemeTable::Current().ModeColor(named);
        }
    }
    Place();
}

void LevelModeHeader::Place() {
    // Slides are stopped before the names are put back, or a running one would go on moving its
    // name. This also runs on disable, so a list closed in mid-slide reopens with the stored
    // mode's name centred.
    for (RoutineId slide : slides_) {
        StopRoutine(slide);
    }
    slides_.clear();
    for (size_t i = 0; i < modeNames.size(); ++i) {
        if (Node* name = modeNames[i].Get()) {
            name->transform().SetLocalPosition({0.0f, 0.0f});
            name->SetActive(static_cast<int>(i) == ToInt(mode_));
        }
    }
}

void LevelModeHeader::Slide(GameMode from, GameMode to, bool forward) {
    // Forward sends the old name to -500 while the new one starts at 500 and heads for 0; backward
    // mirrors this.
    const float side = forward ? SLIDE_DISTANCE : -SLIDE_DISTANCE;
    const auto outgoing = static_cast<size_t>(ToInt(from));
    const auto incoming = static_cast<size_t>(ToInt(to));
    if (outgoing < modeNames.size() && modeNames[outgoing]) {
        modeNames[outgoing]->SetActive(true);
        slides_.push_back(StartRoutine(SlideName(modeNames[outgoing], -side, true)));
    }
    if (incoming < modeNames.size() && modeNames[incoming]) {
        modeNames[incoming]->SetActive(true);
        modeNames[incoming]->transform().SetLocalPosition({side, 0.0f});
        slides_.push_back(StartRoutine(SlideName(modeNames[incoming], 0.0f, false)));
    }
}

Routine LevelModeHeader::SlideName(Ref<Node> name, float toX, bool hideOnArrival) {
    // From 500 units away the distance shrinks to 350, 245 and so on, and drops below 5 after 13
    // steps; the name then snaps into place. The reference is tested again after every wait.
    while (name && std::abs(name->transform().localPosition().x - toX) > SLIDE_DONE) {
        const float x = name->transform().localPosition().x;
        name->transform().SetLocalPosition({x + (toX - x) * SLIDE_FACTOR, 0.0f});
        co_await Wait::frame();
    }
    if (name) {
        name->transform().SetLocalPosition({toX, 0.0f});
        if (hideOnArrival) {
            name->SetActive(false);
            // Hidden first and then centred, so the jump back is not seen.
            name->transform().SetLocalPosition({0.0f, 0.0f});
        }
    }
}

void LevelModeHeader::Pose(float progress) {
    if (headerShadow) {
        headerShadow->alpha = progress;
    }
}
