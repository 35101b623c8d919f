/*
 * Maps the running time of a track to a time inside its animation.
 */
#include "platform/anim/track_entry.h"

#include <algorithm>
#include <cmath>

float TrackEntry::AnimationTime() const {
    if (duration <= 0.0f) {
        return 0.0f;
    }
    if (loop) {
        const float wrapped = std::fmod(trackTime, duration);
        // fmod keeps the sign of trackTime: -0.5 in a 2 s loop gives -0.5, which becomes 1.5.
        return wrapped < 0.0f ? wrapped + duration : wrapped;
    }
    return std::clamp(trackTime, 0.0f, duration);
}
