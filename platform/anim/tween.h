#pragma once

#include <functional>

#include "platform/anim/path_motion.h"
#include "platform/core/vec2.h"
#include "platform/scene/ref.h"
#include "platform/time/routine.h"

class Clock;
class Node;
class Tint;

// Which clock a tween follows: game time (frozen while the time scale is 0) or real time.
enum class TweenTime { Scaled, Real };

// Routines that move a value evenly over a time, one step a frame. Start them on the component that owns the
// motion; stopping the routine stops the motion where it is. Each ends exactly on its target, on the first
// frame the time is up (at once for a time of 0 or less); a tween whose target object is gone ends quietly.
namespace Tween {

// Hands `apply` the value between `from` and `to` every frame.
Routine To(const Clock& clock, float from, float to, float duration, TweenTime time,
           std::function<void(float)> apply);
// From the tint's present alpha to `alpha`.
Routine FadeTo(Ref<Tint> tint, float alpha, float duration, TweenTime time = TweenTime::Scaled);
// From the node's present local position to `localPosition`.
Routine MoveTo(Ref<Node> node, Vec2 localPosition, float duration, TweenTime time = TweenTime::Scaled);
// Moves the node (in world space) along the path, one lap in `lapDuration`, `laps` times (forever when
// negative).
Routine FollowPath(Ref<Node> node, PathMotion path, float lapDuration, int laps,
                   TweenTime time = TweenTime::Scaled);

}  // namespace Tween
