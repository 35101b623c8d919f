/*
 * Plays a controller's states on a node, one step per frame. LateUpdate first follows triggers and
 * flags, then advances time and calls the events passed, then leaves a finished state for its
 * `next`, and poses the node last. States are entered through Enter, which counts each entry;
 * event code compares that count to notice that a receiver changed the state. state_ points into
 * the controller's list of states, so that list must not change while it plays.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animation_event_receiver.h"
#include "platform/log/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

// Enough for any chain a controller means; a loop of triggers or flags cannot hang the frame.
constexpr int MAX_TRANSITIONS_PER_FRAME = 8;
// A very short looping state cannot call its events more often than this in one frame.
constexpr int MAX_LAPS_PER_FRAME = 16;
// Normalized time "before the start": the events keyed at 0 are still due.
constexpr float NOT_STARTED = -1.0f;

// How often an event keyed at `at` is passed when the normalized time goes from `from` (exclusive) to `to`.
int Crossings(float at, float from, float to, bool loop) {
    if (!loop) {
        // The start is excluded and the end included, so an event exactly on a frame's time is
        // called once, not again in the next frame.
        return from < at && at <= to ? 1 : 0;
    }
    // Lap n passes the event at n + at. For an event at 0.25 and a step from 0.9 to 2.3, first is
    // 1 and last is 2, so it is called twice, for 1.25 and 2.25. The lower limit of 0 keeps laps
    // before the start from counting.
    const int first = std::max(0, static_cast<int>(std::floor(from - at)) + 1);
    const int last = static_cast<int>(std::floor(to - at));
    return std::clamp(last - first + 1, 0, MAX_LAPS_PER_FRAME);
}

}  // namespace

void Animator::SetTrigger(std::string_view name) {
    // The names form a set, so setting a trigger twice before it is used still causes one move.
    triggers_.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto found = triggers_.find(name); found != triggers_.end()) {
        triggers_.erase(found);
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    flags_.insert_or_assign(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
    const auto found = flags_.find(name);
    return found != flags_.end() && found->second;
}

void Animator::Play(std::string_view stateName) {
    // Takes up a new controller now; otherwise the next LateUpdate would do so and replace the
    // state chosen here with the first one.
    Prepare();
    const AnimatorState* state = running_ != nullptr ? running_->FindState(stateName) : nullptr;
    if (state == nullptr) {
        Log::Current().Error("Animator on '" + node().name + "': no state '" + std::string(stateName) + "'");
        return;
    }
    Enter(*state);
}

const std::string& Animator::CurrentState() const {
    static const std::string NONE;
    return state_ != nullptr ? state_->name : NONE;
}

float Animator::NormalizedTime() const {
    if (state_ == nullptr) {
        return 0.0f;
    }
    // A state without length counts as finished at once, which also avoids dividing by zero.
    return state_->duration > 0.0f ? time_ / state_->duration : 1.0f;
}

void Animator::OnEnable() {
    // Forgetting the controller makes Prepare see it as new and start over, even when it is the
    // same one.
    running_ = nullptr;
    Prepare();
}

void Animator::OnDisable() {
    // Flags are kept, so they still hold their values when the animator is enabled again.
    triggers_.clear();
}

void Animator::LateUpdate() {
    Prepare();
    if (state_ == nullptr) {
        return;
    }
    int taken = 0;
    // One frame can pass through several states, as when triggers for A to B and B to C are both
    // set. States passed through here get no Advance, so their events are not called, not even
    // those keyed at 0.
    while (taken < MAX_TRANSITIONS_PER_FRAME && TakeParameterTransition()) {
        ++taken;
    }
    const Clock& clock = scene().clock();
    Advance((unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime()) * speed);
    // A receiver called by Advance may have disabled the animator or left it without a state.
    if (state_ == nullptr || !isActiveAndEnabled()) {
        return;
    }
    TakeExitTransition();
    // Read after the exit transition, which may have changed the state. A looping state of 0.5
    // seconds at time 1.3 is posed at 0.3; one that does not loop holds its last pose.
    const float duration = state_->duration;
    const float poseTime =
        state_->loop && duration > 0.0f ? std::fmod(time_, duration) : std::min(time_, duration);
    ApplyCurves(node(), state_->curves, poseTime);
}

void Animator::Prepare() {
    if (running_ == controller) {
        return;
    }
    running_ = controller;
    // The old state belongs to the previous controller. With no states to enter, it stays null and
    // LateUpdate does nothing.
    state_ = nullptr;
    if (running_ != nullptr && !running_->states.empty()) {
        Enter(running_->states.front());
    }
}

void Animator::Enter(const AnimatorState& state) {
    state_ = &state;
    time_ = 0.0f;
    firedTo_ = NOT_STARTED;
    ++entries_;
    // Only logs missing targets; the state is entered anyway and ApplyCurves skips them.
    CheckCurveTargets(node(), state.curves, state.name);
}

bool Animator::TakeParameterTransition() {
    // The list order is the priority: the first transition that applies and has a known target
    // wins.
    for (const AnimatorTransition& transition : running_->transitions) {
        if (!transition.from.empty() && transition.from != state_->name) {
            continue;
        }
        const bool triggered = !transition.trigger.empty() && triggers_.contains(transition.trigger);
        // A flag keeps its value, so without the last test it would restart its own state over and
        // over. A flag that was never set reads as false and so satisfies a transition whose value
        // is false.
        const bool flagged = !transition.flag.empty() && GetBool(transition.flag) == transition.value &&
                             transition.to != state_->name;
        if (!triggered && !flagged) {
            continue;
        }
        const AnimatorState* target = running_->FindState(transition.to);
        if (target == nullptr) {
            Log::Current().Error("Animator on '" + node().name + "': no state '" + transition.to +
                                 "' to go to");
            continue;
        }
        if (triggered) {
            ResetTrigger(transition.trigger);
        }
        Enter(*target);
        return true;
    }
    return false;
}

void Animator::TakeExitTransition() {
    if (state_->loop || state_->next.empty() || NormalizedTime() < 1.0f) {
        return;
    }
    if (const AnimatorState* next = running_->FindState(state_->next)) {
        Enter(*next);
        // Calls the new state's events keyed at 0 in this same frame. Time beyond the old state's
        // end is not carried over.
        Advance(0.0f);
    } else {
        Log::Current().Error("Animator on '" + node().name + "': no state '" + state_->next + "' after '" +
                             state_->name + "'");
    }
}

void Animator::Advance(float seconds) {
    time_ += seconds;
    const float now = NormalizedTime();
    const float from = firedTo_;
    // Moved forward before any event is called: a receiver may call Play, and its reset to
    // NOT_STARTED must not be overwritten afterwards.
    firedTo_ = now;
    FireEvents(from, now);
}

void Animator::FireEvents(float from, float to) {
    const uint64_t entry = entries_;
    const AnimatorState& state = *state_;
    // Events due in the same step are called in list order, not by their times.
    for (const AnimationEvent& event : running_->events) {
        if (event.state != state.name) {
            continue;
        }
        for (int lap = Crossings(event.normalizedTime, from, to, state.loop); lap > 0; --lap) {
            Dispatch(event.function);
            // Entering the same state again also raises the count, so the rest of the old batch is
            // dropped then too.
            if (!IsCurrent(entry)) {
                return;
            }
        }
    }
}

void Animator::Dispatch(const std::string& function) {
    bool handled = false;
    const auto& components = node().components();
    for (size_t i = 0; i < components.size(); ++i) {
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(components[i].get())) {
            // The call stands left of ||, so each receiver gets the event even when an earlier one
            // has handled it.
            handled = receiver->OnAnimationEvent(function) || handled;
        }
    }
    if (!handled) {
        Log::Current().Error("Animator on '" + node().name + "': nothing handles the event '" + function +
                             "'");
    }
}

bool Animator::IsCurrent(uint64_t entry) const {
    return entry == entries_ && isActiveAndEnabled();
}
