#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"

struct Mix_Chunk;

// The speaker, through SDL_mixer: effects share EFFECT_CHANNELS mixing channels (an effect that finds
// them all busy is dropped), music has a channel of its own. The mixer's loudest setting is volume scale
// 1, so louder requests play at full volume. One device can be open in a process at a time.
class SdlMixerAudioDevice : public AudioDevice {
public:
    static constexpr int EFFECT_CHANNELS = 16;

    // Null, with a log line, when there is no audio output (or a device is open already); the game then
    // goes on with a NullAudioDevice.
    static std::unique_ptr<SdlMixerAudioDevice> Open();
    ~SdlMixerAudioDevice() override;

    void PlayEffect(ClipHandle clip, float volumeScale) override;
    void StopEffects() override;
    bool EffectsPlaying() const override;

    void PlayMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    bool IsMusicPaused() const override;

protected:
    bool Load(ClipHandle handle, const AudioClip& clip) override;
    void ApplyMusicVolume() override;

private:
    // Samples in the device's own format; the mixer plays straight from them, so they live as long as
    // the chunk.
    struct Chunk {
        std::vector<uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    struct OutputFormat {
        int rate;
        uint16_t format;
        int channels;
    };

    explicit SdlMixerAudioDevice(const OutputFormat& output) : output_(output) {}
    Mix_Chunk* Find(ClipHandle clip) const;

    OutputFormat output_;
    std::vector<Chunk> chunks_;
    bool musicPaused_ = false;
};
