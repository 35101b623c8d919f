#pragma once

#include <vector>

#include "platform/audio/audio_device.h"

class Clock;

// The device of headless runs, tests and machines without sound: it plays nothing but keeps what a real
// device would show. Given a clock, clips end after their length of the clock's real time, as they would
// on a speaker; without one, music and effects go on until stopped.
class NullAudioDevice : public AudioDevice {
public:
    struct Played {
        ClipHandle clip;
        float volumeScale;
    };

    explicit NullAudioDevice(const Clock* clock = nullptr) : clock_(clock) {}

    // The effects played since the last call, oldest first.
    std::vector<Played> TakeEffects();

    void PlayEffect(ClipHandle clip, float volumeScale) override;
    void StopEffects() override;
    bool EffectsPlaying() const override;

    void PlayMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    bool IsMusicPaused() const override;
    // Seconds into the music clip, at most its length.
    double MusicPosition() const;

protected:
    bool Load(ClipHandle, const AudioClip&) override { return true; }

private:
    double Now() const;
    // Without a clock nothing ever runs out.
    bool Ended(double time, double end) const;

    const Clock* clock_;
    std::vector<Played> played_;
    std::vector<double> effectEnds_;
    bool started_ = false;
    bool paused_ = false;
    // The position when the music last went on or stopped, and the clock time then.
    double position_ = 0.0;
    double since_ = 0.0;
};
