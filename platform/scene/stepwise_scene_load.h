#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/scene_load_operation.h"

// Loads in named steps, one a frame, then runs the activation once it is allowed. A step that fails is logged
// and the load goes on without it, so a broken sound or sprite never keeps the player on the loading screen.
class StepwiseSceneLoad : public SceneLoadOperation {
public:
    struct Step {
        std::string name;
        std::function<void()> run;
    };

    StepwiseSceneLoad(std::vector<Step> steps, std::function<void()> activate);

    float progress() const override;
    bool isDone() const override { return isDone_; }
    void Advance() override;

    size_t stepsDone() const { return next_; }

private:
    std::vector<Step> steps_;
    std::function<void()> activate_;
    size_t next_ = 0;
    bool isDone_ = false;
};
