/*
 * Composes the one-shot sounds out of a few building blocks. Each helper adds one or more tones to
 * the sequencer at a start time in seconds, and a recipe layers helpers by giving them equal,
 * overlapping or successive times. Nothing is rendered here: the table at the end maps a clip name
 * to a function that fills a sequencer, and the caller renders the result. Pitches are MIDI note
 * numbers where a helper takes notes and hertz where it takes a sweep.
 */
#include "content/sounds/effect_recipes.h"

#include <array>
#include <initializer_list>

namespace {

using W = Waveform;

// A bell-like note: a sine with a quiet octave above it, struck and left to ring.
void Chime(Sequencer& s, double at, double midi, float gain = 0.3f, float ring = 0.35f) {
    const Envelope strike{0.002f, ring, 0.0f, 0.05f};
    s.Add(at, Tone{.startHz = NoteHz(midi), .gate = ring, .envelope = strike, .gain = gain});
    // The octave is quieter and stops sooner, so the note starts bright and ends as a plain sine.
    // With the defaults it has a gain of 0.105 and a gate of 0.21 s against 0.3 and 0.35 s.
    s.Add(at,
          Tone{.startHz = NoteHz(midi + 12), .gate = ring * 0.6f, .envelope = strike, .gain = gain * 0.35f});
}

// A plucked note of any waveform, softened so squares and saws stay friendly.
void Pluck(Sequencer& s, double at, W wave, double midi, float gate, float gain = 0.25f) {
    // The second envelope time is half the gate, so a short note still falls to its held level
    // before it is let go: a gate of 0.1 s gives 0.003 s of rise and 0.05 s of fall.
    s.Add(at, Tone{.wave = wave,
                   .startHz = NoteHz(midi),
                   .gate = gate,
                   .envelope = {0.003f, gate * 0.5f, 0.4f, 0.08f},
                   .gain = gain,
                   .lowPassHz = 3000.0});
}

// Plucks the notes in the order given, one every `step` seconds. Each is held for one and a half
// steps, so it runs into the next and the figure sounds joined: with a step of 0.08 the notes
// start at 0, 0.08 and 0.16 and each lasts 0.12 s. `at` is a copy, so moving it on does not change
// the caller's time.
void Arpeggio(Sequencer& s, double at, std::initializer_list<int> notes, double step, W wave,
              float gain = 0.25f) {
    for (int note : notes) {
        Pluck(s, at, wave, note, static_cast<float>(step * 1.5), gain);
        at += step;
    }
}

// Glides from one pitch to the other, up or down. The release comes after `seconds`, so the sound
// lasts about 1.3 times as long; a recipe that puts its next sound at `seconds` therefore overlaps
// the tail instead of leaving a hole.
void Sweep(Sequencer& s, double at, W wave, double fromHz, double toHz, float seconds, float gain = 0.3f) {
    s.Add(at, Tone{.wave = wave,
                   .startHz = fromHz,
                   .endHz = toHz,
                   .gate = seconds,
                   .envelope = {0.005f, seconds * 0.5f, 0.5f, seconds * 0.3f},
                   .gain = gain,
                   .lowPassHz = 4000.0});
}

// Filtered noise whose brightness glides: an air swish when it rises and falls, a rumble when dark.
void Whoosh(Sequencer& s, double at, float seconds, double fromCutoff, double toCutoff, float gain,
            uint32_t seed) {
    // The gate equals the rise plus the fall (0.35 + 0.25) and the release takes the other 0.4, so
    // the whole swish lasts `seconds`: for 0.5 s it is 0.3 s held and 0.2 s dying away. Low
    // cutoffs let little of the noise through, so dark swishes need more gain: blockSlide, at 500
    // to 700 Hz, asks for 0.9, while swipe, at 2500 to 6000 Hz, asks for 0.4.
    s.Add(at, Tone{.wave = W::Noise,
                   .gate = seconds * 0.6f,
                   .envelope = {seconds * 0.35f, seconds * 0.25f, 0.6f, seconds * 0.4f},
                   .gain = gain,
                   .lowPassHz = fromCutoff,
                   .lowPassEndHz = toCutoff,
                   .highPassHz = 150.0,
                   .seed = seed});
}

// A short bright burst, the body of clicks, claps and pops.
void Tick(Sequencer& s, double at, double cutoff, float seconds, float gain, uint32_t seed) {
    // The gate is no longer than the rise, so nothing is held and `seconds` sets only how long the
    // burst dies away. The high-pass keeps it thin, which leaves the low end to whatever it is
    // layered with.
    s.Add(at, Tone{.wave = W::Noise,
                   .gate = 0.001f,
                   .envelope = {0.001f, seconds, 0.0f, seconds},
                   .gain = gain,
                   .lowPassHz = cutoff,
                   .highPassHz = 400.0,
                   .seed = seed});
}

// Something heavy landing: a falling low sine and a dull knock of noise.
void Thud(Sequencer& s, double at, double hz, float gain, uint32_t seed) {
    // The pitch drops to less than half, 130 Hz to 58.5 for blockDrop, which gives the sense of
    // weight.
    s.Add(at, Tone{.startHz = hz,
                   .endHz = hz * 0.45,
                   .gate = 0.05f,
                   .envelope = {0.002f, 0.2f, 0.0f, 0.15f},
                   .gain = gain});
    // The knock is quieter and far shorter than the sine, so it marks the moment of contact and
    // leaves the low tone to carry on. The seed matters to this part alone.
    s.Add(at, Tone{.wave = W::Noise,
                   .gate = 0.01f,
                   .envelope = {0.001f, 0.08f, 0.0f, 0.08f},
                   .gain = gain * 0.6f,
                   .lowPassHz = 600.0,
                   .seed = seed});
}

// An explosion in two layers scaled by `seconds`: noise that darkens from 2500 to 120 Hz, and a
// sine sinking from 90 to 30 Hz beneath it. The noise is held for 0.2 of the time and released
// over 0.8, so a 1.2 s boom has 0.24 s of body and 0.96 s of tail. The sine ends a little earlier,
// at 0.9 of the time.
void Boom(Sequencer& s, double at, float seconds, float gain, uint32_t seed) {
    s.Add(at, Tone{.wave = W::Noise,
                   .gate = seconds * 0.2f,
                   .envelope = {0.003f, seconds * 0.3f, 0.4f, seconds * 0.8f},
                   .gain = gain,
                   .lowPassHz = 2500.0,
                   .lowPassEndHz = 120.0,
                   .seed = seed});
    s.Add(at, Tone{.startHz = 90.0,
                   .endHz = 30.0,
                   .gate = seconds * 0.3f,
                   .envelope = {0.003f, 0.2f, 0.5f, seconds * 0.6f},
                   .gain = gain});
}

// A round bubble pop: a sine flicking upwards.
void Pop(Sequencer& s, double at, double fromHz, double toHz, float gain = 0.4f) {
    // The direction comes from the two pitches, so a higher `fromHz` gives a falling pop, as
    // popUpClose does. Its length is fixed at about 0.08 s: 0.03 held and 0.05 released.
    s.Add(at, Tone{.startHz = fromHz,
                   .endHz = toHz,
                   .gate = 0.03f,
                   .envelope = {0.001f, 0.03f, 0.3f, 0.05f},
                   .gain = gain});
}

// Runs up a pentatonic scale in quick chimes, moving an octave higher after every five notes. From
// base 84 a count of 8 plays 84, 86, 88, 91, 93, then 96, 98, 100. A count of zero adds nothing.
void Sparkle(Sequencer& s, double at, int baseNote, int count, double step, float gain = 0.15f) {
    static constexpr std::array<int, 5> PENTATONIC = {0, 2, 4, 7, 9};
    for (int i = 0; i < count; ++i) {
        const int note = baseNote + 12 * (i / 5) + PENTATONIC[static_cast<size_t>(i % 5)];
        Chime(s, at + step * i, note, gain, 0.2f);
    }
}

// `step` indexes the scale without a check, so it must be 0 to 5. Each coin is a short chime and a
// longer one five semitones above it: step 0 plays 84 then 89, step 5 plays 93 then 98.
void CoinSingle(Sequencer& s, int step) {
    // Six rising chimes on a major scale, so coins counted one after another climb.
    static constexpr std::array<int, 6> SCALE = {0, 2, 4, 5, 7, 9};
    const int note = 84 + SCALE[static_cast<size_t>(step)];
    Chime(s, 0.0, note, 0.25f, 0.12f);
    Chime(s, 0.07, note + 5, 0.28f, 0.35f);
}

// Turns a lambda's type into an ordinary function that a Recipe can point to. It builds a fresh
// lambda from the type alone, so the lambda must capture nothing. The returned 0 is what marks the
// clip as one that plays once instead of looping.
template <typename Compose>
double RunOnce(Sequencer& s) {
    Compose{}(s);
    return 0.0;
}

// Lets the table below write one-shot recipes as plain lambdas.
constexpr auto Once = [](auto compose) { return &RunOnce<decltype(compose)>; };

// Recipes are looked up by name, so their order here is free, but each name must be spelled as in
// ClipLibrary::NAMES; a clip whose name finds no recipe renders empty.
const std::array RECIPES = {
    Recipe{"clickSFX", Once([](Sequencer& s) {
               Tick(s, 0, 6000, 0.015f, 0.6f, 11);
               Pop(s, 0, 1800, 1200, 0.2f);
           })},
    Recipe{"backhome", Once([](Sequencer& s) {
               Arpeggio(s, 0, {79, 74, 67}, 0.08, W::Triangle, 0.3f);
           })},
    Recipe{"hint", Once([](Sequencer& s) {
               Sparkle(s, 0, 81, 4, 0.06);
               // The four sparkles start at 0 to 0.18 s; this note waits until 0.26, slightly past
               // the next even step, and rings longest as the answer.
               Chime(s, 0.26, 93, 0.25f, 0.6f);
           })},
    Recipe{"nextLevel", Once([](Sequencer& s) {
               // Square waves carry more energy than triangles at the same gain, so this figure
               // gets 0.15 where triangle ones get 0.2 and more.
               Arpeggio(s, 0, {72, 76, 79, 84}, 0.07, W::Square, 0.15f);
           })},
    Recipe{"openGame", Once([](Sequencer& s) {
               Whoosh(s, 0, 0.6f, 400, 5000, 0.25f, 3);
               // Starts halfway through the swish and reaches its last note at 0.62 s, just as the
               // swish has faded.
               Arpeggio(s, 0.3, {67, 72, 76, 79, 84}, 0.08, W::Triangle, 0.28f);
           })},
    Recipe{"restart", Once([](Sequencer& s) {
               Sweep(s, 0, W::Triangle, 880, 330, 0.18f, 0.35f);
               Pop(s, 0.2, 400, 900);
           })},
    Recipe{"slice", Once([](Sequencer& s) { Whoosh(s, 0, 0.28f, 1500, 9000, 0.5f, 7); })},
    Recipe{"star1", Once([](Sequencer& s) { Chime(s, 0, 84, 0.3f, 0.5f); })},
    Recipe{"star2", Once([](Sequencer& s) { Chime(s, 0, 88, 0.3f, 0.5f); })},
    Recipe{"star3", Once([](Sequencer& s) {
               // Completes the major chord begun by star1 and star2 (84, 88, 91), so the three
               // sounds belong together when heard in turn; changing one pitch breaks the chord.
               Chime(s, 0, 91, 0.3f, 0.5f);
               Sparkle(s, 0.08, 96, 3, 0.05, 0.1f);
           })},
    Recipe{"start", Once([](Sequencer& s) {
               Arpeggio(s, 0, {60, 67, 72}, 0.1, W::Triangle, 0.32f);
           })},
    Recipe{"notUnlocked", Once([](Sequencer& s) {
               // Two low notes a semitone apart, the second lower and longer, make the refusal.
               Pluck(s, 0, W::Square, 52, 0.1f, 0.15f);
               Pluck(s, 0.13, W::Square, 51, 0.18f, 0.15f);
           })},
    Recipe{"soundOn", Once([](Sequencer& s) { Sweep(s, 0, W::Sine, 500, 1000, 0.12f, 0.4f); })},
    Recipe{"soundOff", Once([](Sequencer& s) { Sweep(s, 0, W::Sine, 1000, 500, 0.12f, 0.4f); })},
    Recipe{"popUpOpen", Once([](Sequencer& s) {
               Pop(s, 0, 300, 900, 0.35f);
               Whoosh(s, 0, 0.2f, 800, 3000, 0.15f, 5);
           })},
    Recipe{"popUpClose", Once([](Sequencer& s) {
               // The mirror of popUpOpen, with the pitches and the cutoffs swapped; change the two
               // together to keep them a pair.
               Pop(s, 0, 900, 300, 0.35f);
               Whoosh(s, 0, 0.2f, 3000, 800, 0.15f, 6);
           })},
    Recipe{"star", Once([](Sequencer& s) {
               Pop(s, 0, 600, 1400, 0.3f);
               Chime(s, 0.04, 88, 0.25f, 0.3f);
           })},
    Recipe{"pop", Once([](Sequencer& s) {
               Pop(s, 0, 350, 1100);
               Tick(s, 0, 3000, 0.01f, 0.3f, 13);
           })},
    Recipe{"blink", Once([](Sequencer& s) {
               Chime(s, 0, 100, 0.2f, 0.1f);
               Chime(s, 0.08, 103, 0.15f, 0.15f);
           })},
    Recipe{"warning", Once([](Sequencer& s) {
               for (int i = 0; i < 3; ++i) {
                   // Beeps start every 0.22 s and are held for 0.12, so even with the 0.08 s
                   // release there is a short silence between them.
                   Pluck(s, i * 0.22, W::Square, 69, 0.12f, 0.14f);
               }
           })},
    Recipe{"spring", Once([](Sequencer& s) {
               s.Add(0, Tone{.wave = W::Triangle,
                             .startHz = 180,
                             .endHz = 700,
                             .gate = 0.3f,
                             .envelope = {0.005f, 0.2f, 0.4f, 0.2f},
                             .gain = 0.35f,
                             .vibratoHz = 18,
                             .vibratoDepth = 0.08});
           })},
    Recipe{"dust", Once([](Sequencer& s) { Whoosh(s, 0, 0.5f, 900, 300, 0.8f, 17); })},
    Recipe{"win", Once([](Sequencer& s) {
               Arpeggio(s, 0, {72, 76, 79}, 0.12, W::Square, 0.14f);
               for (int note : {72, 76, 79, 84}) {
                   // The arpeggio above starts notes at 0, 0.12 and 0.24, so 0.36 is its next beat
                   // and the chord lands in time. Four notes sound at once, hence the low gain:
                   // together they add up to at most 0.56.
                   Pluck(s, 0.36, W::Triangle, note, 0.7f, 0.14f);
               }
               Sparkle(s, 0.4, 96, 5, 0.06, 0.08f);
           })},
    Recipe{"magical", Once([](Sequencer& s) {
               Sparkle(s, 0, 84, 8, 0.05, 0.12f);
               Whoosh(s, 0, 0.6f, 2000, 8000, 0.1f, 19);
           })},
    Recipe{"button1", Once([](Sequencer& s) {
               Tick(s, 0, 5000, 0.012f, 0.5f, 21);
               Pop(s, 0, 1000, 700, 0.25f);
           })},
    Recipe{"button2", Once([](Sequencer& s) {
               Tick(s, 0, 4000, 0.02f, 0.5f, 22);
               Pluck(s, 0, W::Triangle, 79, 0.04f, 0.2f);
           })},
    Recipe{"button3", Once([](Sequencer& s) {
               Pop(s, 0, 500, 800, 0.3f);
               Pop(s, 0.05, 700, 1100, 0.25f);
           })},
    Recipe{"door1", Once([](Sequencer& s) {
               // The sweep is held for 0.4 s and the thud comes at 0.42, as if the door reached
               // its stop. door2 is the same with a falling creak and a lower thud.
               Sweep(s, 0, W::Saw, 90, 140, 0.4f, 0.25f);
               Thud(s, 0.42, 110, 0.4f, 23);
           })},
    Recipe{"door2", Once([](Sequencer& s) {
               Sweep(s, 0, W::Saw, 150, 95, 0.4f, 0.25f);
               Thud(s, 0.42, 90, 0.4f, 24);
           })},
    Recipe{"explode", Once([](Sequencer& s) { Boom(s, 0, 1.2f, 0.6f, 25); })},
    Recipe{"destroy", Once([](Sequencer& s) {
               Boom(s, 0, 0.5f, 0.4f, 26);
               // Two ticks close behind the boom, the second duller and quieter, suggest bits
               // breaking off.
               Tick(s, 0.03, 7000, 0.05f, 0.3f, 27);
               Tick(s, 0.09, 6000, 0.05f, 0.25f, 28);
           })},
    Recipe{"ghost", Once([](Sequencer& s) {
               // Slides down seven semitones while it swells: 0.3 s of rise, a gate of 0.8 s and a
               // 0.4 s release make 1.2 s in all.
               s.Add(0, Tone{.startHz = NoteHz(64),
                             .endHz = NoteHz(57),
                             .gate = 0.8f,
                             .envelope = {0.3f, 0.2f, 0.7f, 0.4f},
                             .gain = 0.3f,
                             .vibratoHz = 5,
                             .vibratoDepth = 0.02});
           })},
    Recipe{"ghostPassBy", Once([](Sequencer& s) {
               Whoosh(s, 0, 0.9f, 300, 2500, 0.3f, 29);
               // Begins after the swish and ends before it (0.1 + 0.4 + 0.3 = 0.8 s of 0.9), so
               // the voice seems carried inside the rush of air.
               s.Add(0.1, Tone{.startHz = 300,
                               .endHz = 500,
                               .gate = 0.4f,
                               .envelope = {0.2f, 0.1f, 0.6f, 0.3f},
                               .gain = 0.15f,
                               .vibratoHz = 7,
                               .vibratoDepth = 0.03});
           })},
    Recipe{"halloweenTheme", Once([](Sequencer& s) {
               // Levels play without music, so the halloween sound is a spooky sting rather than a track.
               Arpeggio(s, 0, {57, 60, 63, 66, 69}, 0.18, W::Triangle, 0.25f);
               // Five notes at 0.18 s put the next beat at 0.9. The notes climb by three semitones
               // each, which gives an uneasy chord, and this one sits an octave above the last.
               Chime(s, 0.9, 81, 0.2f, 1.2f);
           })},
    Recipe{"suprise", Once([](Sequencer& s) {
               Sweep(s, 0, W::Triangle, 300, 1200, 0.15f, 0.3f);
               Sparkle(s, 0.12, 88, 5, 0.04);
           })},
    Recipe{"jinglebell", Once([](Sequencer& s) {
               for (int i = 0; i < 6; ++i) {
                   Chime(s, i * 0.09, i % 2 == 0 ? 100 : 103, 0.12f, 0.15f);
                   Tick(s, i * 0.09, 9000, 0.03f, 0.1f, 30 + static_cast<uint32_t>(i));
               }
           })},
    Recipe{"unboxPresent", Once([](Sequencer& s) {
               Whoosh(s, 0, 0.3f, 1000, 4000, 0.25f, 37);
               Arpeggio(s, 0.2, {76, 79, 84, 88}, 0.07, W::Triangle, 0.25f);
           })},
    Recipe{"teleportSuck", Once([](Sequencer& s) {
               // Pitch and brightness fall over the same half second, so the two layers are heard
               // as one pull.
               Sweep(s, 0, W::Sine, 1500, 150, 0.5f, 0.3f);
               Whoosh(s, 0, 0.5f, 6000, 500, 0.2f, 38);
           })},
    Recipe{"teleportPulse", Once([](Sequencer& s) {
               s.Add(0, Tone{.startHz = 440,
                             .gate = 0.4f,
                             .envelope = {0.05f, 0.2f, 0.5f, 0.2f},
                             .gain = 0.3f,
                             .vibratoHz = 12,
                             .vibratoDepth = 0.1});
           })},
    Recipe{"teleportScan", Once([](Sequencer& s) {
               Sweep(s, 0, W::Triangle, 300, 1200, 0.35f, 0.2f);
               // Starts when the first sweep's gate ends and takes over at its end pitch, so the
               // scan turns round without a gap.
               Sweep(s, 0.35, W::Triangle, 1200, 300, 0.35f, 0.2f);
           })},
    Recipe{"congrat", Once([](Sequencer& s) {
               Arpeggio(s, 0, {67, 72, 76, 79, 84}, 0.1, W::Triangle, 0.25f);
               // Falls on the beat after the five notes (5 x 0.1 s) and goes one chord tone
               // higher; the sparkle starts with it.
               Chime(s, 0.5, 88, 0.25f, 0.8f);
               Sparkle(s, 0.5, 91, 6, 0.05, 0.08f);
           })},
    Recipe{"coinCollect", Once([](Sequencer& s) {
               Chime(s, 0, 88, 0.25f, 0.1f);
               Chime(s, 0.06, 95, 0.3f, 0.4f);
           })},
    Recipe{"coin", Once([](Sequencer& s) {
               Chime(s, 0, 83, 0.25f, 0.1f);
               Chime(s, 0.08, 88, 0.3f, 0.45f);
           })},
    Recipe{"cageOpen", Once([](Sequencer& s) {
               Tick(s, 0, 3500, 0.04f, 0.5f, 44);
               Sweep(s, 0.05, W::Saw, 200, 320, 0.3f, 0.18f);
               Chime(s, 0.3, 79, 0.2f, 0.4f);
           })},
    Recipe{"blockDrop", Once([](Sequencer& s) { Thud(s, 0, 130, 0.6f, 45); })},
    Recipe{"blockSlide", Once([](Sequencer& s) { Whoosh(s, 0, 0.45f, 500, 700, 0.9f, 46); })},
    Recipe{"message", Once([](Sequencer& s) {
               Chime(s, 0, 84, 0.22f, 0.2f);
               Chime(s, 0.12, 91, 0.25f, 0.4f);
           })},
    Recipe{"spinactive", Once([](Sequencer& s) {
               Sweep(s, 0, W::Square, 200, 600, 0.3f, 0.12f);
               Pop(s, 0.3, 600, 1200);
           })},
    Recipe{"spin", Once([](Sequencer& s) {
               for (int i = 0; i < 8; ++i) {
                   // The squared term widens the gaps, so the ticks slow down like a wheel: the
                   // first gap is 0.074 s and the last 0.122 s, with the final tick at 0.686 s.
                   Tick(s, i * 0.07 + i * i * 0.004, 4000, 0.015f, 0.7f, 48 + static_cast<uint32_t>(i));
               }
           })},
    Recipe{"presentAppear", Once([](Sequencer& s) {
               Pop(s, 0, 250, 700, 0.35f);
               Sparkle(s, 0.05, 86, 4, 0.05);
           })},
    Recipe{"spinmusic", Once([](Sequencer& s) {
               // Plays while the wheel turns: a busy little loop of ticks over a rising figure.
               const int figure[] = {72, 76, 79, 76, 74, 77, 81, 77};
               for (int i = 0; i < 24; ++i) {
                   // Integer division by 8 raises the figure two semitones on each pass, so its
                   // first note goes 72, 74, 76. The 24 steps of 0.1 s last 2.4 s.
                   Pluck(s, i * 0.1, W::Square, figure[i % 8] + (i / 8) * 2, 0.06f, 0.1f);
                   Tick(s, i * 0.1, 5000, 0.01f, 0.2f, 60 + static_cast<uint32_t>(i));
               }
           })},
    Recipe{"spinwin", Once([](Sequencer& s) {
               Arpeggio(s, 0, {72, 76, 79, 84, 88}, 0.08, W::Square, 0.12f);
               Chime(s, 0.4, 96, 0.22f, 0.7f);
           })},
    Recipe{"swipe", Once([](Sequencer& s) { Whoosh(s, 0, 0.22f, 2500, 6000, 0.4f, 53); })},
    Recipe{"coinSingle1", Once([](Sequencer& s) { CoinSingle(s, 0); })},
    Recipe{"coinSingle2", Once([](Sequencer& s) { CoinSingle(s, 1); })},
    Recipe{"coinSingle3", Once([](Sequencer& s) { CoinSingle(s, 2); })},
    Recipe{"coinSingle4", Once([](Sequencer& s) { CoinSingle(s, 3); })},
    Recipe{"coinSingle5", Once([](Sequencer& s) { CoinSingle(s, 4); })},
    Recipe{"coinSingle6", Once([](Sequencer& s) { CoinSingle(s, 5); })},
    Recipe{"unlock", Once([](Sequencer& s) {
               Tick(s, 0, 4000, 0.03f, 0.5f, 60);
               Tick(s, 0.1, 5000, 0.03f, 0.5f, 61);
               // Two clicks of the lock come first; the chime waits until both have nearly died.
               Chime(s, 0.18, 84, 0.25f, 0.5f);
           })},
    Recipe{"starFly", Once([](Sequencer& s) {
               Whoosh(s, 0, 0.5f, 1500, 7000, 0.25f, 62);
               Sparkle(s, 0.1, 91, 4, 0.07, 0.08f);
           })},
    Recipe{"rewind", Once([](Sequencer& s) {
               s.Add(0, Tone{.wave = W::Saw,
                             .startHz = 900,
                             .endHz = 200,
                             .gate = 0.4f,
                             .envelope = {0.01f, 0.2f, 0.6f, 0.15f},
                             .gain = 0.18f,
                             .lowPassHz = 2500,
                             .vibratoHz = 25,
                             .vibratoDepth = 0.06});
           })},
    Recipe{"hitScreen", Once([](Sequencer& s) {
               // Both layers start at 0 so that they are heard as one hit, the thud for weight and
               // the tick for the crack.
               Thud(s, 0, 200, 0.5f, 63);
               Tick(s, 0, 8000, 0.04f, 0.3f, 64);
           })},
    Recipe{"punch", Once([](Sequencer& s) {
               Whoosh(s, 0, 0.12f, 1000, 3000, 0.25f, 65);
               // Lands at 0.1 s, just before the 0.12 s swing has finished, so no gap separates
               // swing and blow.
               Thud(s, 0.1, 160, 0.55f, 66);
           })},
    Recipe{"disappearSmoke", Once([](Sequencer& s) {
               Whoosh(s, 0, 0.6f, 3000, 400, 0.35f, 67);
               Pop(s, 0, 500, 250, 0.2f);
           })},
    Recipe{"tntExplode1", Once([](Sequencer& s) { Boom(s, 0, 1.5f, 0.65f, 68); })},
    Recipe{"tntExplode2", Once([](Sequencer& s) {
               Boom(s, 0, 1.0f, 0.55f, 69);
               // Goes off inside the first blast's tail, a little quieter and with its own seed,
               // so it is heard as a second charge.
               Boom(s, 0.25, 1.0f, 0.45f, 70);
           })},
    Recipe{"twinkleWhoosh", Once([](Sequencer& s) {
               Whoosh(s, 0, 0.7f, 800, 6000, 0.25f, 71);
               Sparkle(s, 0.2, 93, 5, 0.06, 0.08f);
           })},
    Recipe{"endgame", Once([](Sequencer& s) {
               Arpeggio(s, 0, {60, 64, 67, 72, 76, 79}, 0.12, W::Triangle, 0.22f);
               for (int note : {60, 64, 67, 72}) {
                   // Enters just after the arpeggio's next beat (6 x 0.12 = 0.72 s), holding the
                   // chord low in gain because four notes add up.
                   Pluck(s, 0.75, W::Triangle, note, 1.2f, 0.12f);
               }
           })},
    Recipe{"clap", Once([](Sequencer& s) {
               for (int i = 0; i < 6; ++i) {
                   // Every second clap comes 0.02 s late, giving starts of 0, 0.18, 0.32, 0.50,
                   // 0.64 and 0.82 s, so the claps sound like hands and not a machine.
                   Tick(s, i * 0.16 + (i % 2) * 0.02, 3500, 0.06f, 0.55f, 72 + static_cast<uint32_t>(i));
               }
           })},
    Recipe{"success", Once([](Sequencer& s) {
               Arpeggio(s, 0, {74, 78, 81}, 0.09, W::Triangle, 0.28f);
               // Falls on the beat after the three notes (3 x 0.09 s), an octave above the first
               // of them.
               Chime(s, 0.27, 86, 0.25f, 0.6f);
           })},
    Recipe{"starAppear", Once([](Sequencer& s) {
               Sweep(s, 0, W::Sine, 700, 1600, 0.12f, 0.25f);
               Chime(s, 0.1, 93, 0.2f, 0.4f);
           })},
    Recipe{"neonBuzz", Once([](Sequencer& s) {
               // Vibrato at 60 Hz is too fast to follow as a wobble; it roughens the tone into a
               // buzz.
               s.Add(0, Tone{.wave = W::Saw,
                             .startHz = 120,
                             .gate = 0.5f,
                             .envelope = {0.02f, 0.1f, 0.7f, 0.1f},
                             .gain = 0.18f,
                             .lowPassHz = 1500,
                             .vibratoHz = 60,
                             .vibratoDepth = 0.01});
           })},
    Recipe{"thunderAppear", Once([](Sequencer& s) {
               Tick(s, 0, 9000, 0.08f, 0.5f, 77);
               // Follows the crack by 0.05 s, so the sharp tick is heard before the rumble covers
               // it.
               Boom(s, 0.05, 1.8f, 0.55f, 78);
           })},
    Recipe{"coinSpent", Once([](Sequencer& s) {
               // Falls from 91 to 84, where coinCollect and coin rise, so spending and earning can
               // be told apart by ear.
               Chime(s, 0, 91, 0.25f, 0.1f);
               Chime(s, 0.07, 84, 0.25f, 0.35f);
           })},
    Recipe{"fillUp", Once([](Sequencer& s) {
               Sweep(s, 0, W::Triangle, 250, 1000, 0.6f, 0.25f);
               // Rings as the sweep's 0.6 s gate ends, marking the moment of being full.
               Chime(s, 0.6, 88, 0.22f, 0.4f);
           })},
};

}  // namespace

std::span<const Recipe> EffectRecipes() {
    return RECIPES;
}
