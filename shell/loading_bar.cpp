/*
 * Turns the current track's time into a fill: 4.1665 of the 8.333 seconds gives 0.5, and later
 * times stay at 1.
 */
#include "shell/loading_bar.h"

#include "platform/scene/node.h"

#include <algorithm>

#include "platform/anim/skeleton_animation.h"

float LoadingBar::fill() const {
    auto* skeleton = GetComponent<SkeletonAnimation>();
    const TrackEntry* entry = skeleton != nullptr ? skeleton->GetCurrent(0) : nullptr;
    return entry != nullptr ? std::clamp(entry->trackTime / FULL_TRACK_TIME, 0.0f, 1.0f) : 0.0f;
}
