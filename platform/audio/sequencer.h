#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/tone.h"

// Places tones on a time line and mixes them into one clip: a one-shot that ends when the last tone
// has faded, or a loop of fixed length whose overhanging tails fold back to the start.
class Sequencer {
public:
    void Add(double startSeconds, const Tone& tone);

    AudioClip Render() const;
    AudioClip RenderLoop(double seconds) const;

private:
    struct Event {
        double startSeconds;
        Tone tone;
    };

    AudioClip RenderInto(size_t length, bool wrap) const;

    std::vector<Event> events_;
};
