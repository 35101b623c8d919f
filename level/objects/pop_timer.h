#pragma once

// How far a drawn object's pop has come, 0 to 1 over `duration` seconds of draw time. The pop starts the
// first time the object is drawn popped; drawn whole again (a level reset), it is ready to start over.
class PopTimer {
public:
    explicit constexpr PopTimer(float duration) : duration_(duration) {}

    float Progress(bool popped, double time);

private:
    float duration_;
    double start_ = -1.0;
};
