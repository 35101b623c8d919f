#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/tone.h"

// Adds one tone into a sample buffer. With `wrap` the tail that runs past the end continues at the
// start, which is what makes a looped track seamless.
class ToneRenderer {
public:
    static void Mix(const Tone& tone, size_t startSample, bool wrap, std::vector<float>& into);
};
