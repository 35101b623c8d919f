#pragma once

#include "platform/core/vec2.h"
#include "platform/scene/component.h"

// Tells the IOnSwipe component on its node of quick horizontal swipes made between the heights `above` and
// `top`: at least `maxDistance` wide, at most 1 high, in at most `time` seconds.
class SwipeHandler : public ComponentBase<SwipeHandler> {
public:
    float maxDistance = 20.0f;
    float time = 0.15f;
    float top = 1000.0f;
    float above = -1000.0f;

    void Update() override;

private:
    void Finish(Vec2 end) const;

    Vec2 lastPos;
    float touchTime = 0.0f;
};
