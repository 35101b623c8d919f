/*
 * Each 12 notes double the frequency, so 81 gives 880 Hz.
 */
#include "platform/audio/tone.h"

#include <cmath>

double NoteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}
