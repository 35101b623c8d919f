#pragma once

#include <cstdint>

#include "platform/audio/envelope.h"
#include "platform/audio/oscillator.h"

// One note of a recipe: a waveform gliding from one pitch to another under an envelope, optionally
// filtered. Pitches glide exponentially, the way the ear hears an even sweep.
struct Tone {
    Waveform wave = Waveform::Sine;
    double startHz = 440.0;
    double endHz = 0.0;  // 0 holds startHz
    float gate = 0.1f;   // seconds the key is held; the release follows
    Envelope envelope;
    float gain = 0.3f;
    double lowPassHz = 0.0;     // 0 leaves the tone unfiltered
    double lowPassEndHz = 0.0;  // 0 holds lowPassHz
    double highPassHz = 0.0;    // 0 keeps the lows
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // share of the pitch, 0.01 is a gentle wobble
    uint32_t seed = 1;

    float Seconds() const { return gate + envelope.release; }
};

// The frequency of a MIDI note number, A4 = 69 = 440 Hz.
double NoteHz(double midi);
