#pragma once

#include "platform/scene/component.h"

// The loading bar's fill for the renderer, read from the track time of the skeleton on the same node: the
// bar's animation runs FULL_TRACK_TIME seconds from empty to full.
class LoadingBar : public ComponentBase<LoadingBar> {
public:
    static constexpr float FULL_TRACK_TIME = 8.333f;

    // 0..1; 0 while nothing plays.
    float fill() const;
};
