/*
 * Each tween is a coroutine that reads its start once and then works out every new value from the
 * clock time elapsed, not by adding steps, so uneven frames build up no error. To, FadeTo and
 * MoveTo share the loop in Drive and hand it a step function; FollowPath has its own loop because
 * it counts laps. Targets held as Ref are tested again after each wait, since they may go away
 * between frames.
 */
#include "platform/anim/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/tint.h"
#include "platform/core/lerp.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

// The same slack as the routine waits, so a 0.5 s tween at 1/60 s frames ends on frame 30.
constexpr double TIME_TOLERANCE = 1e-6;

double Now(const Clock& clock, TweenTime time) {
    return time == TweenTime::Real ? clock.realtimeSinceStartup() : clock.time();
}

// 0..1 of the way after `elapsed` seconds.
float Progress(double elapsed, float duration) {
    // The duration test comes first so the division below never sees 0.
    if (duration <= 0.0f || elapsed + TIME_TOLERANCE >= duration) {
        return 1.0f;
    }
    return static_cast<float>(elapsed / duration);
}

// Calls `step` with the share of the way done, every frame until the time is up or `step` finds its target
// gone (returns false).
Routine Drive(const Clock& clock, float duration, TweenTime time, std::function<bool(float)> step) {
    // The coroutine keeps the clock by reference, so the clock must outlive the routine.
    const double start = Now(clock, time);
    for (;;) {
        const float progress = Progress(Now(clock, time) - start, duration);
        // The step runs before the end test, so the value for progress 1 is applied before the
        // routine ends, and a duration of 0 applies it without waiting a frame.
        if (!step(progress) || progress >= 1.0f) {
            co_return;
        }
        co_await Wait::frame();
    }
}

}  // namespace

namespace Tween {

Routine To(const Clock& clock, float from, float to, float duration, TweenTime time,
           std::function<void(float)> apply) {
    co_await Drive(clock, duration, time, [from, to, apply](float progress) {
        apply(LerpClamped(from, to, progress));
        return true;
    });
}

Routine FadeTo(Ref<Tint> tint, float alpha, float duration, TweenTime time) {
    if (!tint) {
        co_return;
    }
    const float from = tint->color.a;
    co_await Drive(tint->scene().clock(), duration, time, [tint, from, alpha](float progress) {
        if (!tint) {
            return false;
        }
        tint->color.a = LerpClamped(from, alpha, progress);
        return true;
    });
}

Routine MoveTo(Ref<Node> node, Vec2 localPosition, float duration, TweenTime time) {
    if (!node) {
        co_return;
    }
    const Vec2 from = node->transform().localPosition();
    co_await Drive(node->scene().clock(), duration, time, [node, from, localPosition](float progress) {
        if (!node) {
            return false;
        }
        // The last step takes the target itself, because the sum can miss it by a float rounding
        // error.
        const Vec2 to = progress >= 1.0f ? localPosition : from + (localPosition - from) * progress;
        node->transform().SetLocalPosition(to);
        return true;
    });
}

Routine FollowPath(Ref<Node> node, PathMotion path, float lapDuration, int laps, TweenTime time) {
    if (!node) {
        co_return;
    }
    const Clock& clock = node->scene().clock();
    const double start = Now(clock, time);
    while (node) {
        // Laps with their fraction: 5 s at 2 s a lap gives 2.5, so the node stands halfway through
        // its third lap.
        const double lapsDone = lapDuration > 0.0f ? (Now(clock, time) - start) / lapDuration : 0.0;
        // A lapDuration of 0 or less ends here even for endless laps, and laps of 0 puts the node
        // at the path's end at once.
        if (lapDuration <= 0.0f || (laps >= 0 && lapsDone + TIME_TOLERANCE >= laps)) {
            node->transform().SetPosition(path.PointAt(1.0f));
            co_return;
        }
        node->transform().SetPosition(path.PointAt(static_cast<float>(lapsDone - std::floor(lapsDone))));
        co_await Wait::frame();
    }
}

}  // namespace Tween
