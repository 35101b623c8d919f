#include "platform/audio/envelope.h"

#include <algorithm>

namespace {

float HeldLevel(const Envelope& envelope, float t) {
    if (t < envelope.attack) {
        return t / envelope.attack;
    }
    const float intoDecay = t - envelope.attack;
    if (intoDecay < envelope.decay) {
        return 1.0f - (1.0f - envelope.sustain) * intoDecay / envelope.decay;
    }
    return envelope.sustain;
}

}  // namespace

float Envelope::Level(float t, float gate) const {
    if (t < 0.0f) {
        return 0.0f;
    }
    if (t < gate) {
        return HeldLevel(*this, t);
    }
    // A note released during its attack fades from where it got to, so short notes do not click.
    const float fromLevel = HeldLevel(*this, gate);
    if (release <= 0.0f) {
        return 0.0f;
    }
    return fromLevel * std::max(0.0f, 1.0f - (t - gate) / release);
}
