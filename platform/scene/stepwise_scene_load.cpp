/*
 * Runs a list of named steps, one for each Advance call, and then a separate activation. Once the
 * last step has run, progress holds at READY_PROGRESS, and each further Advance does nothing until
 * allowSceneActivation is set.
 */
#include "platform/scene/stepwise_scene_load.h"

#include <exception>

#include "platform/log/log.h"

namespace {

// An empty function counts as a step that succeeded. Exceptions stop here, so the caller's
// counters stay valid.
void Run(const std::string& name, const std::function<void()>& work) {
    if (!work) {
        return;
    }
    try {
        work();
    } catch (const std::exception& error) {
        Log::Current().Error("Scene load: step '" + name + "' failed: " + error.what());
    } catch (...) {
        Log::Current().Error("Scene load: step '" + name + "' failed");
    }
}

}  // namespace

StepwiseSceneLoad::StepwiseSceneLoad(std::vector<Step> steps, std::function<void()> activate)
    : steps_(std::move(steps)), activate_(std::move(activate)) {}

float StepwiseSceneLoad::progress() const {
    if (isDone_) {
        return 1.0f;
    }
    if (steps_.empty()) {
        return READY_PROGRESS;
    }
    // With four steps and one done this gives 1 / 4 * 0.9 = 0.225.
    return static_cast<float>(next_) / static_cast<float>(steps_.size()) * READY_PROGRESS;
}

void StepwiseSceneLoad::Advance() {
    if (isDone_) {
        return;
    }
    if (next_ < steps_.size()) {
        // The index moves on before the step runs, so a step that throws is not tried again.
        const Step& step = steps_[next_++];
        Run(step.name, step.run);
    } else if (allowSceneActivation) {
        // Set before the activation runs, so a nested Advance returns at once and a failed
        // activation still ends the load.
        isDone_ = true;
        Run("activation", activate_);
    }
}
