/*
 * Keeps tones with their start times and adds them one after another into a silent buffer. The
 * one-shot path measures its own length from the latest tone end, while the loop path takes its
 * length from the caller.
 */
#include "platform/audio/sequencer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/tone_renderer.h"

namespace {

size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::llround(seconds * AudioClip::SAMPLE_RATE));
}

}  // namespace

void Sequencer::Add(double startSeconds, const Tone& tone) {
    events_.push_back({startSeconds, tone});
}

AudioClip Sequencer::Render() const {
    double end = 0.0;
    for (const Event& event : events_) {
        end = std::max(end, event.startSeconds + event.tone.Seconds());
    }
    // Start is rounded and tone length rounded up separately, so a tone can reach one sample past
    // the rounded end; the extra sample holds it.
    return RenderInto(ToSamples(end) + 1, false);
}

AudioClip Sequencer::RenderLoop(double seconds) const {
    return RenderInto(ToSamples(seconds), true);
}

AudioClip Sequencer::RenderInto(size_t length, bool wrap) const {
    AudioClip clip;
    clip.samples.assign(length, 0.0f);
    for (const Event& event : events_) {
        ToneRenderer::Mix(event.tone, ToSamples(event.startSeconds), wrap, clip.samples);
    }
    return clip;
}
