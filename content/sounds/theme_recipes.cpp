/*
 * Writes the music tracks as notes, from a handful of settings per track. Compose walks through
 * the bars and, for each, adds a chord with bass, a bar of melody and, if the style wants them,
 * hats. The melody's current scale degree is handed from bar to bar, so bars must be written in
 * order. Choices come from a seeded hash and not from a random generator, so a track is the same
 * on each run. Each recipe returns its length in seconds, which makes the clip a loop.
 */
#include "content/sounds/theme_recipes.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr std::array<int, 7> MAJOR = {0, 2, 4, 5, 7, 9, 11};
constexpr int STEPS_PER_BAR = 8;  // eighth notes of a 4/4 bar
constexpr int PHRASE_BARS = 8;

// What sets one track apart from the others; everything else is the shared arrangement.
struct Style {
    double bpm;
    int root;                   // MIDI note of the key's tonic, around middle C
    std::array<int, 4> chords;  // scale degrees of the progression, one chord per bar
    int bars;                   // a multiple of the phrase so the melody ends where it began
    Waveform lead;
    Waveform pad;
    bool hats;
    uint32_t seed;
};

// Deterministic dice for the melody: the same seed writes the same tune on every machine.
uint32_t Dice(uint32_t seed, uint32_t index) {
    uint32_t x = seed * 0x9E3779B9u + index * 0x85EBCA6Bu;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// Degrees count from 0 and go on past the octave: 7 is the tonic 12 semitones up, 9 is 12 + 4 = 16
// up. A negative degree would index outside the scale, so callers keep to zero or more.
int ScaleNote(int root, int degree) {
    return root + 12 * (degree / 7) + MAJOR[static_cast<size_t>(degree % 7)];
}

void AddChordBar(Sequencer& s, const Style& style, int chordDegree, double at, double barSeconds) {
    for (int voice = 0; voice < 3; ++voice) {
        // Every other scale degree from the chord's own gives a triad: degree 4 takes 4, 6 and 8,
        // which are 7, 11 and 14 semitones above the root. The release runs on past the bar, so
        // chords melt into each other.
        s.Add(at, Tone{.wave = style.pad,
                       .startHz = NoteHz(ScaleNote(style.root, chordDegree + 2 * voice)),
                       .gate = static_cast<float>(barSeconds),
                       .envelope = {0.35f, 0.3f, 0.8f, 0.6f},
                       .gain = 0.06f,
                       .lowPassHz = 1200.0});
    }
    const double bassHz = NoteHz(ScaleNote(style.root - 24, chordDegree));
    for (int half = 0; half < 2; ++half) {
        s.Add(at + half * barSeconds / 2, Tone{.startHz = bassHz,
                                               .gate = static_cast<float>(barSeconds * 0.4),
                                               .envelope = {0.01f, 0.2f, 0.6f, 0.15f},
                                               .gain = 0.16f});
    }
}

// A calm walk over the scale that lands on a chord tone on the strong beats and comes home to the
// tonic at the end of each phrase.
void AddMelodyBar(Sequencer& s, const Style& style, int bar, int chordDegree, double at, double stepSeconds,
                  int& degree) {
    static constexpr std::array<std::array<bool, STEPS_PER_BAR>, 4> RHYTHMS = {{
        {true, false, true, false, true, false, true, false},
        {true, false, false, true, true, false, true, true},
        {true, false, false, false, true, false, true, false},
        {true, true, true, false, true, false, false, false},
    }};
    const int barOfPhrase = bar % PHRASE_BARS;
    if (barOfPhrase == PHRASE_BARS - 1) {
        // Degree 7 is the tonic an octave up, the same value Compose starts from, so each phrase
        // begins from the same place.
        degree = 7;
        s.Add(at, Tone{.wave = style.lead,
                       .startHz = NoteHz(ScaleNote(style.root, degree)),
                       .gate = static_cast<float>(stepSeconds * 5),
                       .envelope = {0.02f, 0.3f, 0.5f, 0.4f},
                       .gain = 0.11f,
                       .lowPassHz = 2500.0,
                       .vibratoHz = 5.0,
                       .vibratoDepth = 0.004});
        return;
    }
    // The bar within the phrase is hashed, not the bar of the track, so later phrases repeat the
    // rhythm and, over the same chords, the tune.
    const auto& rhythm = RHYTHMS[Dice(style.seed, static_cast<uint32_t>(barOfPhrase)) % RHYTHMS.size()];
    for (int step = 0; step < STEPS_PER_BAR; ++step) {
        if (!rhythm[static_cast<size_t>(step)]) {
            continue;
        }
        // The offset of 100 keeps these indexes clear of the small ones used to pick rhythms.
        const uint32_t roll =
            Dice(style.seed, static_cast<uint32_t>(barOfPhrase * STEPS_PER_BAR + step + 100));
        if (step % 4 == 0) {
            // Strong beat: the nearest tone of the chord, one octave up.
            const int chordTone = chordDegree + 7 + 2 * static_cast<int>(roll % 3);
            // The roll picks the root, third or fifth; chord degree 4 gives 11, 13 or 15. Every
            // rhythm sounds on step 0, so each walk starts from a chord tone.
            degree = chordTone;
        } else {
            static constexpr std::array<int, 4> MOVES = {-2, -1, 1, 2};
            // The limits keep the walk in a singable range: from 14 a move of +2 stays at 14.
            degree = std::clamp(degree + MOVES[roll % MOVES.size()], 5, 14);
        }
        int length = 1;
        // Stretches the note over the silent steps after it, but not past the bar; a last note on
        // step 4 with nothing behind it lasts 4 steps.
        while (step + length < STEPS_PER_BAR && !rhythm[static_cast<size_t>(step + length)]) {
            ++length;
        }
        s.Add(at + step * stepSeconds, Tone{.wave = style.lead,
                                            .startHz = NoteHz(ScaleNote(style.root, degree)),
                                            .gate = static_cast<float>(stepSeconds * length * 0.8),
                                            .envelope = {0.02f, 0.15f, 0.6f, 0.25f},
                                            .gain = 0.11f,
                                            .lowPassHz = 2500.0,
                                            .vibratoHz = 5.0,
                                            .vibratoDepth = 0.004});
    }
}

// Noise ticks on all eight steps, louder on the even ones, which fall on the beats.
void AddHats(Sequencer& s, const Style& style, double at, double stepSeconds) {
    for (int step = 0; step < STEPS_PER_BAR; ++step) {
        s.Add(at + step * stepSeconds, Tone{.wave = Waveform::Noise,
                                            .gate = 0.001f,
                                            .envelope = {0.001f, 0.03f, 0.0f, 0.03f},
                                            .gain = step % 2 == 0 ? 0.05f : 0.03f,
                                            .highPassHz = 6000.0,
                                            .seed = style.seed + static_cast<uint32_t>(step)});
    }
}

double Compose(Sequencer& s, const Style& style) {
    // An eighth note is half a beat: at 96 bpm it lasts 0.3125 s, a bar 2.5 s and 16 bars 40 s.
    const double stepSeconds = 60.0 / style.bpm / 2.0;
    const double barSeconds = stepSeconds * STEPS_PER_BAR;
    int degree = 7;
    for (int bar = 0; bar < style.bars; ++bar) {
        const int chord = style.chords[static_cast<size_t>(bar) % style.chords.size()];
        const double at = bar * barSeconds;
        AddChordBar(s, style, chord, at, barSeconds);
        AddMelodyBar(s, style, bar, chord, at, stepSeconds, degree);
        if (style.hats) {
            AddHats(s, style, at, stepSeconds);
        }
    }
    return barSeconds * style.bars;
}

// Bar counts are multiples of the 4 chords as well as of the phrase, so the loop also closes on a
// whole progression.
constexpr Style MORNING{96.0, 60, {0, 4, 5, 3}, 16, Waveform::Triangle, Waveform::Triangle, false, 101};
constexpr Style MEADOW{84.0, 65, {0, 5, 3, 4}, 16, Waveform::Sine, Waveform::Triangle, false, 202};
constexpr Style WORKSHOP{110.0, 55, {0, 3, 5, 4}, 24, Waveform::Triangle, Waveform::Saw, true, 303};
constexpr Style DUSK{100.0, 62, {5, 3, 0, 4}, 16, Waveform::Sine, Waveform::Sine, true, 404};

// ClipLibrary::IsLoop takes any name in this table for looping music, so a sound that plays once
// does not belong here.
const std::array RECIPES = {
    Recipe{"theme", [](Sequencer& s) { return Compose(s, MORNING); }},
    Recipe{"theme2", [](Sequencer& s) { return Compose(s, MEADOW); }},
    Recipe{"theme3", [](Sequencer& s) { return Compose(s, WORKSHOP); }},
    Recipe{"theme4", [](Sequencer& s) { return Compose(s, DUSK); }},
};

}  // namespace

std::span<const Recipe> ThemeRecipes() {
    return RECIPES;
}
