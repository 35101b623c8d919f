#pragma once

// Attack-decay-sustain-release loudness curve of one note, in seconds and a 0..1 sustain level.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.1f;

    // Loudness `t` seconds after the note starts when the key is held for `gate` seconds; zero once
    // the release has run out.
    float Level(float t, float gate) const;
};
