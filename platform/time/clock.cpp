#include "platform/time/clock.h"

#include <algorithm>

namespace {
// Frame times such as 1/60 s do not add up exactly; this keeps 3 frames of 1/60 s at 2.5 steps.
constexpr double STEP_TOLERANCE = 1e-9;
}  // namespace

void Clock::BeginFrame(double frameSeconds) {
    const double frame = std::max(0.0, frameSeconds);
    ++frameCount_;
    realtime_ += frame;
    unscaledDelta_ = std::min(frame, MAX_FRAME);
    unscaledTime_ += unscaledDelta_;
    delta_ = unscaledDelta_ * timeScale_;
    time_ += delta_;
    accumulator_ += delta_;
}

bool Clock::TakeFixedStep() {
    if (accumulator_ + STEP_TOLERANCE < FIXED_STEP) {
        inFixedStep_ = false;
        return false;
    }
    accumulator_ = std::max(0.0, accumulator_ - FIXED_STEP);
    ++fixedStepCount_;
    inFixedStep_ = true;
    return true;
}
