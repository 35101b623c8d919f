#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct AudioClip;

// A clip registered with a device. The default handle is no clip: playing it is silent, and so is a handle
// that another device handed out.
struct ClipHandle {
    int32_t id = -1;

    explicit operator bool() const { return id >= 0; }
    bool operator==(const ClipHandle&) const = default;
};

// Where the game's sounds go. The effects channel plays one-shot clips that overlap freely; the music
// channel holds one clip, plays it once from the start, and can be paused and resumed.
//
// Music states: no clip; a clip that is stopped (never started, stopped, or run to its end); playing;
// paused. `IsMusicPlaying` is true only while the clip sounds: started, not paused and not at its end.
class AudioDevice {
public:
    AudioDevice() = default;
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Copies the clip's samples into the device; `name` is what the music channel reports for it. A clip the
    // device cannot take (an empty one, say) is logged and yields no clip.
    ClipHandle Register(const AudioClip& clip, std::string name);
    // Empty and 0 for no clip.
    std::string_view ClipName(ClipHandle clip) const;
    double ClipSeconds(ClipHandle clip) const;

    // Volume scale 1 is the clip as rendered.
    virtual void PlayEffect(ClipHandle clip, float volumeScale) = 0;
    virtual void StopEffects() = 0;
    virtual bool EffectsPlaying() const = 0;

    // Stops the music and loads `clip` in its place (no clip empties the channel).
    void SetMusic(ClipHandle clip);
    ClipHandle Music() const { return music_; }
    bool HasMusic() const { return static_cast<bool>(music_); }
    std::string_view MusicName() const { return ClipName(music_); }
    // From the start, unpaused.
    virtual void PlayMusic() = 0;
    // Pausing only holds a playing clip; resuming only lets a paused one go on.
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    virtual bool IsMusicPaused() const = 0;
    // Kept within [0, 1]; it survives changes of clip.
    float MusicVolume() const { return musicVolume_; }
    void SetMusicVolume(float volume);

protected:
    // Takes the samples of the clip `handle` will name; false when the device cannot. Handles run 0, 1,
    // 2, ... in the order of the loads that succeed, so a device can keep its clips in a list.
    virtual bool Load(ClipHandle handle, const AudioClip& clip) = 0;
    virtual void ApplyMusicVolume() {}

private:
    struct ClipInfo {
        std::string name;
        double seconds = 0.0;
    };
    const ClipInfo* Info(ClipHandle clip) const;

    std::vector<ClipInfo> clips_;
    ClipHandle music_;
    float musicVolume_ = 1.0f;
};
