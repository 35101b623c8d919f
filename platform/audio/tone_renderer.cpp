/*
 * Renders a tone sample by sample and adds it to what the buffer already holds, so tones can
 * overlap. Each sample takes its pitch from glide and vibrato, then goes through the oscillator,
 * the low-pass and the high-pass before gain and envelope scale it. Oscillator and filters are
 * made anew in each call, so nothing carries over between tones.
 */
#include "platform/audio/tone_renderer.h"

#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"
#include "platform/audio/one_pole_filter.h"
#include "platform/audio/oscillator.h"

namespace {

// Exponential glide from `from` to `to` over the share `progress` in [0, 1].
double Glide(double from, double to, double progress) {
    // A target of 0 means hold, and returning here also keeps a zero or negative ratio out of
    // pow(). From 440 to 880 Hz, progress 0.5 gives about 622 Hz.
    if (to <= 0.0 || to == from) {
        return from;
    }
    return from * std::pow(to / from, progress);
}

}  // namespace

void ToneRenderer::Mix(const Tone& tone, size_t startSample, bool wrap, std::vector<float>& into) {
    if (into.empty()) {
        return;
    }
    const auto length = static_cast<size_t>(std::ceil(tone.Seconds() * AudioClip::SAMPLE_RATE));
    const double totalSeconds = tone.Seconds();
    Oscillator oscillator(tone.wave, tone.seed);
    OnePoleFilter lowPass;
    OnePoleFilter highPass;
    if (tone.highPassHz > 0.0) {
        highPass.SetCutoff(tone.highPassHz);
    }
    const bool sweepsFilter = tone.lowPassHz > 0.0 && tone.lowPassEndHz > 0.0;
    if (tone.lowPassHz > 0.0) {
        lowPass.SetCutoff(tone.lowPassHz);
    }
    for (size_t i = 0; i < length; ++i) {
        size_t at = startSample + i;
        if (at >= into.size()) {
            if (!wrap) {
                return;
            }
            // Modulo, since a tail may be longer than the whole loop: position 250 in a buffer of
            // 100 lands on 50.
            at %= into.size();
        }
        const double t = static_cast<double>(i) / AudioClip::SAMPLE_RATE;
        const double progress = t / totalSeconds;
        double hz = Glide(tone.startHz, tone.endHz, progress);
        if (tone.vibratoDepth > 0.0) {
            hz *= 1.0 + tone.vibratoDepth * std::sin(2.0 * std::numbers::pi * tone.vibratoHz * t);
        }
        float sample = oscillator.Next(hz);
        if (tone.lowPassHz > 0.0) {
            // Retuning every 64 samples is smooth to the ear and keeps exp() out of the inner loop.
            if (sweepsFilter && i % 64 == 0) {
                lowPass.SetCutoff(Glide(tone.lowPassHz, tone.lowPassEndHz, progress));
            }
            sample = lowPass.Next(sample);
        }
        if (tone.highPassHz > 0.0) {
            // The filter yields the low part, so subtracting it leaves the highs.
            sample -= highPass.Next(sample);
        }
        into[at] += sample * tone.gain * tone.envelope.Level(static_cast<float>(t), tone.gate);
    }
}
