#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/curve_binding.h"

// One named animation of a skeleton: how long it lasts and what it moves.
struct Animation {
    std::string name;
    float duration = 0.0f;
    std::vector<CurveBinding> curves;
};

// The animations a skeleton can play, by name. Shared by every skeleton of the same kind.
class AnimationSet {
public:
    AnimationSet() = default;
    explicit AnimationSet(std::vector<Animation> animations) : animations_(std::move(animations)) {}

    // A later animation of the same name replaces the earlier one.
    void Add(Animation animation);
    const Animation* Find(std::string_view name) const;

private:
    std::vector<Animation> animations_;
};
