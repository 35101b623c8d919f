#pragma once

#include <string>

// The animation playing on one track of a skeleton.
struct TrackEntry {
    std::string animation;
    float duration = 0.0f;
    // Seconds since the animation began on the track; a caller may set it at any time.
    float trackTime = 0.0f;
    bool loop = false;
    // 0 leaves the track time to the caller ("driven by hand"): the skeleton no longer advances it.
    float timeScale = 1.0f;

    // The track time as the pose sees it: wrapped into the animation when looping, held at its end otherwise.
    float AnimationTime() const;
    // At or past the end (for a looping animation: at least one lap played).
    bool IsComplete() const { return trackTime >= duration; }
};
