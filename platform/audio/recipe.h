#pragma once

#include <string_view>

#include "platform/audio/sequencer.h"

// How one named clip is made: `compose` lays its tones on the sequencer and answers the loop length
// in seconds, or 0 for a one-shot that ends with its last tone.
struct Recipe {
    std::string_view name;
    double (*compose)(Sequencer& sequencer);
};
