#pragma once

#include <vector>

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

// A value over time through keyframes, straight lines between them and flat before the first and after
// the last. Keys are kept in time order whatever order they are added in.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    void Add(Keyframe key);
    float Evaluate(float time) const;
    bool empty() const { return keys_.empty(); }

private:
    std::vector<Keyframe> keys_;
};
