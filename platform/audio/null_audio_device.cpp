/*
 * Acts out playback with clock arithmetic alone. An effect is kept as the time it will end, and
 * music as a stored position plus the clock time since it last went on, so no update per frame is
 * needed: the state is worked out when asked.
 */
#include "platform/audio/null_audio_device.h"

#include <algorithm>
#include <utility>

#include "platform/time/clock.h"

std::vector<NullAudioDevice::Played> NullAudioDevice::TakeEffects() {
    return std::exchange(played_, {});
}

void NullAudioDevice::PlayEffect(ClipHandle clip, float volumeScale) {
    // An unknown handle has length 0 and so is not recorded either.
    if (ClipSeconds(clip) <= 0.0) {
        return;
    }
    played_.push_back({clip, volumeScale});
    effectEnds_.push_back(Now() + ClipSeconds(clip));
}

void NullAudioDevice::StopEffects() {
    // played_ is left alone, so TakeEffects still reports effects that were stopped.
    effectEnds_.clear();
}

bool NullAudioDevice::EffectsPlaying() const {
    return std::any_of(effectEnds_.begin(), effectEnds_.end(),
                       [this](double end) { return !Ended(Now(), end); });
}

void NullAudioDevice::PlayMusic() {
    started_ = HasMusic();
    paused_ = false;
    position_ = 0.0;
    since_ = Now();
}

void NullAudioDevice::PauseMusic() {
    if (IsMusicPlaying()) {
        // The position must be read before paused_ is set, because MusicPosition then returns only
        // the stored value. Started at 10 s and paused at 13 s, this stores 3; resumed at 20 s,
        // the music stands at 5 when the clock reads 22.
        position_ = MusicPosition();
        paused_ = true;
    }
}

void NullAudioDevice::ResumeMusic() {
    if (IsMusicPaused()) {
        paused_ = false;
        since_ = Now();
    }
}

void NullAudioDevice::StopMusic() {
    started_ = false;
    paused_ = false;
    position_ = 0.0;
}

bool NullAudioDevice::IsMusicPlaying() const {
    return started_ && !paused_ && !Ended(MusicPosition(), ClipSeconds(Music()));
}

bool NullAudioDevice::IsMusicPaused() const {
    return started_ && paused_;
}

double NullAudioDevice::MusicPosition() const {
    if (!started_ || paused_) {
        return position_;
    }
    return std::min(position_ + (Now() - since_), ClipSeconds(Music()));
}

double NullAudioDevice::Now() const {
    return clock_ != nullptr ? clock_->realtimeSinceStartup() : 0.0;
}

bool NullAudioDevice::Ended(double time, double end) const {
    return clock_ != nullptr && time >= end;
}
