/*
 * Turns a level's stored progress into the look of one tile and routes its press. SetUp binds the
 * tile to a level and its manager, running Init first because UpdateInfo needs viewProperties;
 * UpdateInfo then derives colours, stars, crown, lock and status text from the PrefInfo flags.
 * Select relies on the isUnlocked flag cached there, so the tile must be updated again after
 * progress changes.
 */
#include "menu/level_button.h"

#include <algorithm>
#include <string>

#include "audio_fx/sound_manager.h"
#include "base/chapters.h"
#include "interface/interface_look.h"
#include "localisation/language_manager.h"
#include "menu/button_view_properties.h"
#include "menu/level_button_manager.h"
#include "menu/mode_button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "profile/pref_info.h"

namespace {

constexpr int MAX_STARS = 3;
// How much darker than its face a button's number rim is.
constexpr float RIM_DARKER = 0.3f;

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

}  // namespace

void LevelButton::Awake() {
    obj = &node();
    transform().SetLocalScale({1.0f, 1.0f});
}

void LevelButton::Init() {
    if (isInit) {
        return;
    }
    isInit = true;
    if (viewProperties == nullptr) {
        viewProperties = &ButtonViewProperties::Current();
    }
    ShowCrown(false, Look::WHITE);
    for (const Ref<Node>& star : stars) {
        SetShown(star, false);
    }
}

void LevelButton::SetUp(LevelDataPtr data, LevelButtonManager& manager) {
    Init();
    // A reused tile may still be faded from its last place near the window's top.
    SetAlpha(1.0f);
    levelButtonManager = &manager;
    levelData = std::move(data);
    // Without data the tile keeps the level, flags and look it had before.
    if (levelData == nullptr) {
        return;
    }
    level = levelData->level;
    mode = levelData->mode;
    UpdateInfo(*levelData);
}

void LevelButton::UpdateInfo(const LevelData& data) {
    const auto [unlocked, finished, skipped, fullyFinished] = PrefInfo::GetLevelStats(data.level, data.mode);
    isUnlocked = unlocked;
    isFinished = finished;
    isSkipped = skipped;
    isFullyFinished = fullyFinished;
    const ButtonProperties& look = viewProperties->Get(data.mode);
    levelText->text = std::to_string(data.level);
    statusText->text.clear();
    levelText->color = statusText->color = look.textColor;
    for (const Ref<Node>& star : stars) {
        SetShown(star, false);
    }
    SetShown(lockIcon, !isUnlocked);
    SetShown(starRow, isUnlocked && isFinished);
    const bool special = Chapters::IsSpecialLevel(data.level);
    Color face = look.unlockedPanel;
    if (!isUnlocked) {
        face = look.lockedPanel;
        // A locked special level has its crown tinted in the tile's own face colour; a finished or
        // skipped one gets it in white.
        ShowCrown(special, face);
    } else if (isFinished || isSkipped) {
        ShowCrown(special, Look::WHITE);
        if (isFinished) {
            // A fully finished level shows three stars without asking for its count; the clamp
            // keeps any other count within the star array, so 5 would light 3 and -1 none.
            const int shown = isFullyFinished ? MAX_STARS : PrefInfo::GetTotalStar(data.level, data.mode);
            for (int i = 0; i < std::clamp(shown, 0, MAX_STARS); ++i) {
                SetShown(stars[static_cast<size_t>(i)], true);
            }
        }
        face = look.finishedPanel;
        // Stars say more than the skip once a skipped level has been won after all.
        if (isSkipped && !isFinished) {
            statusText->text = LanguageManager::LookUp("LevelMenu_Skipped_Text", "Skipped");
        }
    } else {
        ShowCrown(false, Look::WHITE);
    }
    panel->color = face;
    levelText->outlineColor = statusText->outlineColor = Look::Darker(face, RIM_DARKER);
}

void LevelButton::ShowCrown(bool shown, Color color) {
    if (crow) {
        crow->node().SetActive(shown);
        crow->color = color;
    }
}

void LevelButton::Select() {
    if (isUnlocked) {
        if (levelButtonManager) {
            levelButtonManager->OnSelected(*this);
        }
        return;
    }
    ModeButton* modeButton =
        levelButtonManager ? levelButtonManager->currentSelectedModeButton.Get() : nullptr;
    // The dialog opens just when the whole mode is locked; a closed level in an open mode gets the
    // refusal sound alone.
    if (modeButton != nullptr && modeButton->isLocked) {
        modeButton->ShowConfirmPurchasePanel();
    }
    SoundManager::Play(SFX::notUnlocked, NOT_UNLOCKED_VOLUME);
}

void LevelButton::SetBlur(float windowTop) {
    const auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // With windowTop at 500 the fade begins at 446: a middle at 473 has risen 27 of 54 units and
    // gets alpha 0.5, and from 500 up it is 0.
    const float rise = rect->Rect().center().y - (windowTop - FADE_DISTANCE);
    SetAlpha(1.0f - std::clamp(rise / FADE_DISTANCE, 0.0f, 1.0f));
}

void LevelButton::SetAlpha(float alpha) {
    if (group) {
        group->alpha = alpha;
    }
}
