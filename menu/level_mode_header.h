#pragma once

#include <vector>

#include "base/game_mode.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

class CanvasGroup;
class UIImage;

// The top of the level list: the mode's name between the arrows to the neighbouring modes, and one page
// dot per basic mode. Names slide across when the list switches mode.
class LevelModeHeader : public ComponentBase<LevelModeHeader> {
public:
    static constexpr float SLIDE_DISTANCE = 500.0f;
    static constexpr float ARROW_ALPHA = 120.0f / 255.0f;
    static constexpr float ARROW_END_ALPHA = 15.0f / 255.0f;

    // Set in the scene.
    Ref<Node> modeNameContainer;
    Ref<Node> pageIndicatorContainer;
    // The arrow buttons' faces and the arrows on them.
    Ref<UIImage> leftBtn;
    Ref<UIImage> rightBtn;
    Ref<UIImage> leftIcon;
    Ref<UIImage> rightIcon;
    // Lifts the header off the list as the list scrolls under it.
    Ref<CanvasGroup> headerShadow;

    // Kept by the code: one name per mode and one dot per basic mode, gathered once.
    std::vector<Ref<Node>> modeNames;
    std::vector<Ref<UIImage>> pageIndicators;

    void OnDisable() override { Place(); }

    void Init();
    // Only the dot of mode `current` shows, in a deep shade of the mode's colour.
    void SetPage(int current);
    // Names, arrows and dots for `mode`, its name at rest in the middle.
    void SetMode(GameMode mode);
    // The name of `from` leaves to one side while the name of `to` comes in from the other.
    void Slide(GameMode from, GameMode to, bool forward);
    // 0 with the list at its top, 1 once it has scrolled under the header.
    void Pose(float progress);

private:
    void Place();
    Routine SlideName(Ref<Node> name, float toX, bool hideOnArrival);

    GameMode mode_ = GameMode::MoveTheBox;
    std::vector<RoutineId> slides_;
};
