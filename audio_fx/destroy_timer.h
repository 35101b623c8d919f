#pragma once

#include "platform/scene/component.h"

// Removes its node a while after it first ran: for one-off effects that are not pooled.
class DestroyTimer : public ComponentBase<DestroyTimer> {
public:
    static constexpr double LIFETIME_MS = 2000.0;

    void Start() override;
    void Update() override;

private:
    double startedAt_ = 0.0;
};
