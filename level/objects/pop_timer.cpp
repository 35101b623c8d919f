/*
 * Times a pop from its first popped call: with duration 0.5, a start at 10.0 and time 10.25 give
 * 0.5.
 */
#include "level/objects/pop_timer.h"

#include <algorithm>

float PopTimer::Progress(bool popped, double time) {
    if (!popped) {
        start_ = -1.0;
        return 0.0f;
    }
    if (start_ < 0.0) {
        start_ = time;
    }
    return std::clamp(static_cast<float>((time - start_) / duration_), 0.0f, 1.0f);
}
