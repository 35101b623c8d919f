#pragma once

#include <memory>
#include <string_view>

#include "platform/anim/animator_controller.h"

class Animator;
class Node;

// The animator controllers the game's panels share. Opening plays on enable; the "Close" trigger plays
// the closing animation, which ends with the "Deactive" event (a PanelCloser on the node answers it by
// hiding the panel). Panels fade through a Tint on their node and move and scale through its Transform,
// which their RectTransform follows.
class PanelAnimations {
public:
    enum class Side { Left, Right, Top, Bottom };

    static constexpr float OPEN_TIME = 0.25f;
    static constexpr float CLOSE_TIME = 0.2f;
    static constexpr float POP_START_SCALE = 0.8f;
    static constexpr std::string_view CLOSE_TRIGGER = "Close";
    static constexpr std::string_view DEACTIVE_EVENT = "Deactive";

    // Grows from 0.8 to full size while fading in; closes the other way.
    static std::shared_ptr<const AnimatorController> PopIn();
    // Slides in from `distance` canvas units towards `side` while fading in; closes the other way.
    static std::shared_ptr<const AnimatorController> SlideIn(Side side, float distance);
    // Swells by `amount` of its size and back, once every `period` seconds, for as long as it is shown.
    static std::shared_ptr<const AnimatorController> Pulse(float amount = 0.08f, float period = 1.0f);

    // Gives the panel what the controllers drive (a Tint, a PanelCloser) and an animator on real time, so
    // panels open while the game is paused.
    static Animator& Attach(Node& panel, std::shared_ptr<const AnimatorController> controller);
};
