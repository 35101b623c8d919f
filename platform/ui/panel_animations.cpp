/*
 * Builds animator controllers in code and fits panels with the components they drive. PopIn and
 * SlideIn only choose curves; OpenAndClose wires them into the states, the closing trigger and the
 * final event. Pulse stands apart as a single looping state with no closing. Each call builds a
 * new controller, which Attach then hands to the panel's animator.
 */
#include "platform/ui/panel_animations.h"

#include <string>
#include <utility>

#include "platform/anim/animator.h"
#include "platform/anim/tint.h"
#include "platform/log/log.h"
#include "platform/scene/node.h"
#include "platform/ui/panel_closer.h"

namespace {

// States are linked by these names: `next`, the transition's `to` and the event's `state` must
// match a state's name exactly.
constexpr const char* OPEN = "Open";
constexpr const char* SHOWN = "Shown";
constexpr const char* CLOSING = "Closing";

// Two keys, `from` at 0 s and `to` at `seconds`, so `seconds` should equal the duration of the
// state that plays the curve.
CurveBinding Bind(CurveProperty property, float from, float to, float seconds) {
    return {.path = "", .property = property, .curve = Curve({{0.0f, from}, {seconds, to}})};
}

// Each curve held at its opening's end, so the panel rests exactly there even when the opening's last frame
// falls just short of its end.
std::vector<CurveBinding> Resting(const std::vector<CurveBinding>& opening) {
    std::vector<CurveBinding> resting;
    for (const CurveBinding& binding : opening) {
        // A single key at the value reached at OPEN_TIME; for PopIn that is scale 1 and alpha 1.
        resting.push_back({.path = binding.path,
                           .property = binding.property,
                           .curve = Curve({{0.0f, binding.curve.Evaluate(PanelAnimations::OPEN_TIME)}})});
    }
    return resting;
}

// Opening, then resting shown until the "Close" trigger plays the closing and its "Deactive" event.
std::shared_ptr<const AnimatorController> OpenAndClose(std::vector<CurveBinding> opening,
                                                       std::vector<CurveBinding> closing) {
    // Has to come before `opening` is moved into the first state, which leaves the vector without
    // its curves.
    std::vector<CurveBinding> resting = Resting(opening);
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({.name = OPEN,
                                  .duration = PanelAnimations::OPEN_TIME,
                                  .loop = false,
                                  .next = SHOWN,
                                  .curves = std::move(opening)});
    // The curves here are constant, so the 1 s length and the looping never show.
    controller->states.push_back(
        {.name = SHOWN, .duration = 1.0f, .loop = true, .next = "", .curves = std::move(resting)});
    controller->states.push_back({.name = CLOSING,
                                  .duration = PanelAnimations::CLOSE_TIME,
                                  .loop = false,
                                  .next = "",
                                  .curves = std::move(closing)});
    controller->transitions.push_back(
        {.from = "", .to = CLOSING, .trigger = std::string(PanelAnimations::CLOSE_TRIGGER), .flag = ""});
    // Fires at the very end of the closing, so the panel stays visible for the full CLOSE_TIME
    // before it is hidden.
    controller->events.push_back(
        {.state = CLOSING, .normalizedTime = 1.0f, .function = std::string(PanelAnimations::DEACTIVE_EVENT)});
    return controller;
}

}  // namespace

std::shared_ptr<const AnimatorController> PanelAnimations::PopIn() {
    const float open = OPEN_TIME;
    const float close = CLOSE_TIME;
    // The closing starts from the values the opening ends on, scale 1 and alpha 1, so a panel at
    // rest begins to close without a jump.
    return OpenAndClose({Bind(CurveProperty::ScaleX, POP_START_SCALE, 1.0f, open),
                         Bind(CurveProperty::ScaleY, POP_START_SCALE, 1.0f, open),
                         Bind(CurveProperty::Alpha, 0.0f, 1.0f, open)},
                        {Bind(CurveProperty::ScaleX, 1.0f, POP_START_SCALE, close),
                         Bind(CurveProperty::ScaleY, 1.0f, POP_START_SCALE, close),
                         Bind(CurveProperty::Alpha, 1.0f, 0.0f, close)});
}

std::shared_ptr<const AnimatorController> PanelAnimations::SlideIn(Side side, float distance) {
    const bool across = side == Side::Left || side == Side::Right;
    // Left and bottom lie towards smaller coordinates, hence the minus. SlideIn(Side::Left, 300)
    // moves x from -300 to 0 and closes from 0 to -300; 0 is the laid-out place, because
    // RectTransform adds the local position to it.
    const float away = side == Side::Left || side == Side::Bottom ? -distance : distance;
    const CurveProperty axis = across ? CurveProperty::PositionX : CurveProperty::PositionY;
    return OpenAndClose(
        {Bind(axis, away, 0.0f, OPEN_TIME), Bind(CurveProperty::Alpha, 0.0f, 1.0f, OPEN_TIME)},
        {Bind(axis, 0.0f, away, CLOSE_TIME), Bind(CurveProperty::Alpha, 1.0f, 0.0f, CLOSE_TIME)});
}

std::shared_ptr<const AnimatorController> PanelAnimations::Pulse(float amount, float period) {
    // The negated test also catches NaN. A period of 0 would put all three keys of the swell at
    // the same time.
    if (!(period > 0.0f)) {
        Log::Current().Error("A pulse needs a period above 0 s, not " + std::to_string(period) +
                             "; it takes 1 s");
        period = 1.0f;
    }
    auto controller = std::make_shared<AnimatorController>();
    // With the defaults the scale is 1 at 0 s, 1.08 at 0.5 s and 1 again at 1 s. Equal ends keep
    // the loop free of a jump.
    const Curve swell({{0.0f, 1.0f}, {period * 0.5f, 1.0f + amount}, {period, 1.0f}});
    controller->states.push_back(
        {.name = "Pulse",
         .duration = period,
         .loop = true,
         .next = "",
         .curves = {{.path = "", .property = CurveProperty::ScaleX, .curve = swell},
                    {.path = "", .property = CurveProperty::ScaleY, .curve = swell}}});
    return controller;
}

// Components already on the panel are reused, so a second call adds no duplicates and just swaps
// the controller.
Animator& PanelAnimations::Attach(Node& panel, std::shared_ptr<const AnimatorController> controller) {
    if (panel.GetComponent<Tint>() == nullptr) {
        panel.AddComponent<Tint>();
    }
    if (panel.GetComponent<PanelCloser>() == nullptr) {
        panel.AddComponent<PanelCloser>();
    }
    auto* animator = panel.GetComponent<Animator>();
    if (animator == nullptr) {
        animator = &panel.AddComponent<Animator>();
    }
    animator->unscaledTime = true;
    animator->controller = std::move(controller);
    return *animator;
}
