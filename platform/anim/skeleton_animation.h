#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/animation_set.h"
#include "platform/anim/track_entry.h"
#include "platform/scene/component.h"

// Plays named animations of an AnimationSet on numbered tracks. Each frame the tracks advance by the scaled
// frame time (times the skeleton's and the entry's time scale) in Update, and the pose is set in LateUpdate,
// after the routines: a routine that sets `trackTime` by hand has the last word for that frame. Higher
// tracks are posed after lower ones, so they win where both animate the same property.
class SkeletonAnimation : public ComponentBase<SkeletonAnimation> {
public:
    std::shared_ptr<const AnimationSet> animations;
    float timeScale = 1.0f;
    // The look of the creature; renderers pick their images by it.
    std::string skin;

    void Reflect(FieldVisitor& visitor) override {
        visitor.Field("timeScale", timeScale);
        visitor.Field("skin", skin);
    }

    // Starts `name` on `track` from its beginning; null (and a log line) when there is no such animation.
    // The entry stays valid until the track is cleared or set again.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Null when nothing plays on the track.
    TrackEntry* GetCurrent(int track);
    void ClearTrack(int track);

    void Update() override;
    void LateUpdate() override;

private:
    std::map<int, TrackEntry> tracks_;
};
