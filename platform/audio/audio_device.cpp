/*
 * Keeps the name and length of each registered clip in a list indexed by handle id, while the
 * derived device takes the samples through Load. Lookups go through Info, which answers null for a
 * handle outside the list.
 */
#include "platform/audio/audio_device.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/log/log.h"

ClipHandle AudioDevice::Register(const AudioClip& clip, std::string name) {
    // The handle is the next list index. The list grows only after Load succeeds, so a failed clip
    // leaves its index to the next one.
    const ClipHandle handle{static_cast<int32_t>(clips_.size())};
    if (clip.samples.empty() || !Load(handle, clip)) {
        Log::Current().Error("audio: clip '" + name + "' could not be loaded; it stays silent");
        return {};
    }
    clips_.push_back({std::move(name), clip.Seconds()});
    return handle;
}

const AudioDevice::ClipInfo* AudioDevice::Info(ClipHandle clip) const {
    if (!clip || static_cast<size_t>(clip.id) >= clips_.size()) {
        return nullptr;
    }
    return &clips_[static_cast<size_t>(clip.id)];
}

std::string_view AudioDevice::ClipName(ClipHandle clip) const {
    const ClipInfo* info = Info(clip);
    return info != nullptr ? std::string_view(info->name) : std::string_view();
}

double AudioDevice::ClipSeconds(ClipHandle clip) const {
    const ClipInfo* info = Info(clip);
    return info != nullptr ? info->seconds : 0.0;
}

void AudioDevice::SetMusic(ClipHandle clip) {
    // The old clip is stopped while music_ still names it; the new one stays silent until
    // PlayMusic.
    StopMusic();
    music_ = Info(clip) != nullptr ? clip : ClipHandle{};
}

void AudioDevice::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // The device reads the volume back through MusicVolume, so it must be stored first.
    ApplyMusicVolume();
}
