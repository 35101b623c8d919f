/*
 * Keeps one TrackEntry per track number and turns the entries into a pose in two steps: Update
 * moves their times on, then LateUpdate looks each animation up again by name and applies its
 * curves to the node. The tracks sit in an ordered map, so posing runs from the lowest number up.
 */
#include "platform/anim/skeleton_animation.h"

#include <string>

#include "platform/log/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = animations != nullptr ? animations->Find(name) : nullptr;
    if (animation == nullptr || track < 0) {
        Log::Current().Error("SkeletonAnimation on '" + node().name + "': no animation '" +
                             std::string(name) + "' for track " + std::to_string(track));
        return nullptr;
    }
    CheckCurveTargets(node(), animation->curves, animation->name);
    TrackEntry& entry = tracks_[track];
    // Assigning over the whole entry puts trackTime back to 0 and timeScale to 1. A pointer handed
    // out earlier for this track stays valid but now sees the new animation.
    entry = TrackEntry{.animation = animation->name, .duration = animation->duration, .loop = loop};
    return &entry;
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) {
    const auto found = tracks_.find(track);
    return found != tracks_.end() ? &found->second : nullptr;
}

void SkeletonAnimation::ClearTrack(int track) {
    tracks_.erase(track);
}

void SkeletonAnimation::Update() {
    const float step = scene().clock().deltaTime() * timeScale;
    for (auto& [track, entry] : tracks_) {
        entry.trackTime += step * entry.timeScale;
    }
}

void SkeletonAnimation::LateUpdate() {
    if (animations == nullptr) {
        return;
    }
    for (const auto& [track, entry] : tracks_) {
        if (const Animation* animation = animations->Find(entry.animation)) {
            ApplyCurves(node(), animation->curves, entry.AnimationTime());
        }
    }
}
