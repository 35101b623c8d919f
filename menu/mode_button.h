#pragma once

#include "base/data.h"
#include "base/game_mode.h"
#include "base/i_on_purchased.h"
#include "base/level_data.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class Button;
class CanvasGroup;
class ModeButtonManager;
class Node;
class Text;
class UIImage;

// One card of the mode list: the mode's name, its finished levels, a progress bar and either its current
// level (an open mode) or a lock.
class ModeButton : public ComponentBase<ModeButton>, public IOnPurchased {
public:
    // Cards fade out over this share of their height once their top passes under the list's title.
    static constexpr float FADE_SHARE = 0.6f;
    static constexpr float LEVEL_LIST_VOLUME = 0.26f;
    static constexpr float PLAY_VOLUME = 0.5f;
    static constexpr float UNLOCK_VOLUME = 0.65f;
    // How far a locked card's colour goes towards grey.
    static constexpr float LOCKED_GREY = 0.3f;

    GameMode mode = GameMode::MoveTheBox;
    Data data;
    Ref<ModeButtonManager> buttonManager;
    // The cards of the following and preceding mode; none at the ends.
    Ref<ModeButton> next;
    Ref<ModeButton> previous;
    bool isLocked = true;
    // The mode's highest open level; set only while the mode is open.
    LevelDataPtr currentLevel;

    // The card's parts, set where the card is built.
    Ref<Text> modeNameText;
    Ref<Text> progressText;
    Ref<Text> currentLevelText;
    Ref<Text> priceText;
    Ref<UIImage> progressBar;
    Ref<UIImage> progressLight;
    // Exactly one of the two is shown: the level and the play buttons, or the lock.
    Ref<Node> playState;
    Ref<Node> lockState;
    // The price beside the lock, shown only when the mode has one.
    Ref<Node> priceTag;
    // The card's face, in the mode's colour while open and greyed while locked.
    Ref<UIImage> face;
    Color faceColor;
    // Fades the whole card as it scrolls under the title.
    Ref<CanvasGroup> fade;
    Ref<Button> cardButton;
    Ref<Button> playButton;
    Ref<Button> levelsButton;

    void LateUpdate() override;

    void SetUp(ModeButtonManager& manager, GameMode cardMode, const Data& modeData);
    // Binds the card's buttons, once.
    void Init();
    // Shows the mode's progress and whether it is open, from the profile.
    void Refresh();
    void UpdateProgress(float progress);
    // Opens a locked mode at its first level.
    void Unlock();
    // The card's level-list button.
    void OnSelectLevel();
    // The card's play button.
    void OnSelectPlayNow();
    // The mode-lock dialog, telling which level of which mode opens this one.
    virtual void ShowConfirmPurchasePanel();
    // The mode-lock dialog was accepted: go and play the mode that leads here.
    void OnPurchased() override;
    void OnCancelled() override {}

    // The card of the nearest preceding open mode, the one whose play leads towards this mode.
    ModeButton* LeadingCard() const;
    // The card's opacity when its top is at canvas height `top` and the list's title begins at `fadeLine`,
    // for a card `height` tall.
    static float FadeAlpha(float top, float fadeLine, float height);

private:
    // TimeLimit has no levels yet: both buttons say so and stop.
    bool AnswerComingSoon() const;

    bool isInit_ = false;
};
