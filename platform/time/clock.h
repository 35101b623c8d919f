#pragma once

#include <cstdint>

// Game time. Each frame starts with `BeginFrame(frame seconds)`; the physics then takes fixed steps
// of FIXED_STEP scaled seconds while `TakeFixedStep()` allows. A frame never counts for more than
// MAX_FRAME seconds, so a stall does not turn into a burst of physics steps.
class Clock {
public:
    static constexpr double FIXED_STEP = 0.02;
    static constexpr double MAX_FRAME = 0.333;

    void BeginFrame(double frameSeconds);
    // True (and one step consumed) while enough scaled time is banked for another fixed step.
    bool TakeFixedStep();
    // Marks the end of the fixed steps of this frame; `deltaTime` reads the frame time again.
    void EndFixedSteps() { inFixedStep_ = false; }

    // 0 freezes physics, scaled waits and `deltaTime`; real-time waits go on.
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // Scaled seconds of this frame (FIXED_STEP while the fixed steps run).
    float deltaTime() const {
        return inFixedStep_ ? static_cast<float>(FIXED_STEP) : static_cast<float>(delta_);
    }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    float fixedDeltaTime() const { return static_cast<float>(FIXED_STEP); }
    // Scaled seconds since the game began.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    // Seconds of real time since the game began (the sum of the frame times handed in).
    double realtimeSinceStartup() const { return realtime_; }
    uint64_t frameCount() const { return frameCount_; }
    uint64_t fixedStepCount() const { return fixedStepCount_; }

private:
    float timeScale_ = 1.0f;
    double delta_ = 0.0;
    double unscaledDelta_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    double accumulator_ = 0.0;
    uint64_t frameCount_ = 0;
    uint64_t fixedStepCount_ = 0;
    bool inFixedStep_ = false;
};
