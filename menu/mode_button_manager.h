#pragma once

#include <vector>

#include "base/data.h"
#include "base/i_on_purchased.h"
#include "platform/core/vec2.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/time/routine.h"

class LevelButtonManager;
class ModeButton;
class Node;
class RectTransform;
class ScrollRect;

// The mode list: one card per game mode, in a vertical scroll under its title. It answers the coin-spend
// confirmation when a card's play button meets a closed chapter.
class ModeButtonManager : public ComponentBase<ModeButtonManager>, public IOnPurchased {
public:
    // What OnSelected does with the card.
    static constexpr int LEVEL_LIST = 1;
    static constexpr int PLAY_NOW = 2;
    // Canvas units each card takes in the list, and what the list adds above and below the cards. The list
    // ends just below the last card, so it scrolls no further than to show it at the bottom of the view.
    static constexpr float CARD_PITCH = 85.0f;
    static constexpr float LIST_TOP = 74.0f;
    static constexpr float LIST_BOTTOM = 16.0f;
    // The band at the top of the list the title takes; cards fade out under it.
    static constexpr float TITLE_SPACE = 64.0f;
    static constexpr Vec2 SHOWN_AT{0.0f, 0.0f};
    static constexpr Vec2 SLIDE_FROM{0.0f, -800.0f};
    static constexpr Vec2 SLIDE_IN_TARGET{0.0f, 5.0f};
    static constexpr Vec2 SLIDE_OUT_TARGET{0.0f, -850.0f};
    static constexpr float SLIDE_FACTOR = 0.3f;
    // How much smaller the title gets once the list is scrolled half way.
    static constexpr float TITLE_SHRINK = 0.2f;

    // The scroll content whose children are the cards, in mode order.
    Ref<RectTransform> content;
    std::vector<Ref<ModeButton>> listBtn;
    Ref<LevelButtonManager> levelButtonManager;
    Ref<ScrollRect> sr;
    // The title, posed by how far the list is scrolled.
    Ref<Node> middle_mode_ani;
    Ref<ModeButton> currentSelectedModeButton;
    // The card waiting for a chapter purchase.
    Ref<ModeButton> tempButton;
    bool isBuying = false;
    bool isInit = false;
    // False until the list is first shown.
    bool first = false;

    void LateUpdate() override;

    // Builds the list once from the catalogue of every mode, then refreshes every card.
    void SetUp(const std::vector<Data>& data);
    void Init(const std::vector<Data>& data);
    // Shows the list; from the second time on it slides in from below.
    virtual void Show();
    // Slides the list out downwards, then switches it off.
    void Hide();
    // Switches the list off at once.
    void Deactive();
    // Back to the top of the list and the first mode's background.
    virtual void Clean();
    // `type` LEVEL_LIST opens the card's level list; any other value plays its current level.
    void OnSelected(ModeButton& button, int type, bool first);
    void OnPurchased() override;
    void OnCancelled() override;

    // The canvas height where the title begins; cards fade out above it.
    float FadeLine() const;
    bool IsShown() const;

private:
    void RefreshAll();
    void PoseTitle();
    void PlayCurrentLevel(ModeButton& button);
    void StopSlide();
    Routine SlideIn();
    Routine SlideOut();

    RoutineId slide_ = 0;
    int language_ = -1;
};
