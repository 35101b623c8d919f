/*
 * Turns requests by sound name into calls on the audio device, after looking the clip up in the
 * library and checking the player's settings. Playlist and CrossFade are routines that run across
 * frames and share the device's single music channel. Update feeds the library while a build is
 * pending, and Playlist watches the same build to know whether a missing clip may still come.
 */
#include "audio_fx/sound_manager.h"

#include <algorithm>

#include "audio_fx/sound_library_builder.h"
#include "platform/audio/null_audio_device.h"
#include "platform/core/random.h"
#include "platform/engine/game.h"
#include "profile/pref_info.h"

namespace {

bool SoundOn() {
    return PrefInfo::Get(PrefKeys::SOUND_ON);
}

bool MusicOn() {
    return PrefInfo::Get(PrefKeys::MUSIC_ON);
}

// Takes a uniformly chosen element out of the copy until none is left.
std::vector<SFX> Shuffled(std::vector<SFX> copy) {
    std::vector<SFX> playlist;
    while (!copy.empty()) {
        const auto pick = copy.begin() + Random::Current().Range(0, static_cast<int>(copy.size()));
        playlist.push_back(*pick);
        copy.erase(pick);
    }
    return playlist;
}

}  // namespace

void SoundManager::Awake() {
    // Kept by every manager, also one that does not become the instance, so device() can use it.
    game_ = Game::Current();
    if (Instance == nullptr) {
        SingletonComponent<SoundManager>::Awake();
    }
}

void SoundManager::Update() {
    if (loading != nullptr) {
        loading->BuildNext();
        // Dropping the finished build also tells Playlist that no more clips will come.
        if (loading->Done()) {
            loading.reset();
        }
    }
}

AudioDevice& SoundManager::device() const {
    if (Game* game = game_ != nullptr ? game_ : Game::Current()) {
        return game->audio();
    }
    // With no game at all, calls still land on a device, so callers need no null check.
    thread_local NullAudioDevice silence;
    return silence;
}

void SoundManager::PlaySFX(SFX name, float vol) {
    PlaySFX(library->GetClip(name), vol);
}

void SoundManager::PlaySFX(ClipHandle clip, float vol) {
    if (SoundOn()) {
        device().PlayEffect(clip, vol + SFX_BOOST);
    }
}

void SoundManager::PlayMusic(const std::vector<SFX>& clips) {
    // Playlist reads its first entry at once and divides by the size, so an empty list must not
    // reach it.
    if (clips.empty()) {
        return;
    }
    // Two playlists running together would replace each other's tracks.
    StopRoutine(playlist_);
    playlist_ = StartRoutine(Playlist(Shuffled(clips)));
}

void SoundManager::PlayMusic(SFX name) {
    if (!device().IsMusicPlaying()) {
        PlayMusic(library->GetClip(name));
    }
}

void SoundManager::PlayMusic(ClipHandle clip) {
    AudioDevice& audio = device();
    if (audio.IsMusicPlaying()) {
        return;
    }
    audio.SetMusic(clip);
    audio.PlayMusic();
    // The clip is started before it is paused, so the device holds it ready for ContinueMusic to
    // resume.
    if (!MusicOn()) {
        audio.PauseMusic();
    }
}

void SoundManager::ChangeMusic(SFX name, float vol) {
    const ClipHandle clip = library->GetClip(name);
    // Clips are compared by the name they were registered under; a name without a clip leaves the
    // current music alone.
    if (MusicOn() && clip && device().ClipName(clip) != device().MusicName()) {
        StartRoutine(CrossFade(clip, vol));
    }
}

bool SoundManager::IsMusicPlaying() const {
    return device().IsMusicPlaying();
}

void SoundManager::StopSFX() {
    if (device().EffectsPlaying()) {
        device().StopEffects();
    }
}

void SoundManager::StopMusic() {
    if (device().IsMusicPlaying()) {
        device().StopMusic();
    }
}

void SoundManager::PauseMusic() {
    if (!device().IsMusicPlaying()) {
        return;
    }
    device().PauseMusic();
    // Stops the playlist along with any fade, so no later track starts during the pause.
    StopAllRoutines();
    playlist_ = 0;
    // A cross-fade cut short would otherwise keep every later one waiting.
    isChanging = false;
}

void SoundManager::ContinueMusic() {
    if (device().HasMusic()) {
        device().ResumeMusic();
        return;
    }
    PlayMusic(SFX::theme);
    device().PlayMusic();
}

float SoundManager::ChangeVolumn(float vol) {
    const float previous = device().MusicVolume();
    device().SetMusicVolume(vol);
    return previous;
}

// The device is looked up after every wait: the game may have been handed another one meanwhile.
Routine SoundManager::Playlist(std::vector<SFX> playlist) {
    for (size_t index = 0;;) {
        const SFX name = playlist[index];
        // Once the build is gone the wait ends even without a clip, so a name the library lacks
        // cannot hold the playlist forever.
        while (loading != nullptr && !library->GetClip(name)) {
            co_await Wait::frame();
        }
        // Clears the last track first, because PlayMusic does nothing while music is playing.
        device().SetMusic({});
        PlayMusic(name);
        index = (index + 1) % playlist.size();
        const double length = device().ClipSeconds(library->GetClip(name));
        // A 60-second track is followed by the next after 63 seconds of real time.
        co_await Wait::realtime(static_cast<float>(length) + PLAYLIST_GAP);
    }
}

// Music fades in real time, so a frozen game does not hold a fade halfway.
Routine SoundManager::CrossFade(ClipHandle clip, float vol) {
    // Fades take turns: two at once would pull the volume in opposite directions.
    while (isChanging) {
        co_await Wait::frame();
    }
    isChanging = true;
    const float start = device().MusicVolume();
    while (device().MusicVolume() > 0.0f) {
        // The step is scaled by the starting volume, so any fade-out takes about half a second:
        // from 0.8 it falls 1.6 a second.
        device().SetMusicVolume(device().MusicVolume() - 2.0f * start * scene().clock().unscaledDeltaTime());
        co_await Wait::frame();
    }
    device().SetMusic(clip);
    device().PlayMusic();
    const float target = std::clamp(vol, 0.0f, 1.0f);
    while (device().MusicVolume() < target) {
        device().SetMusicVolume(device().MusicVolume() + 2.0f * target * scene().clock().unscaledDeltaTime());
        co_await Wait::frame();
    }
    // The last step can overshoot, so the volume is set to the exact target.
    device().SetMusicVolume(target);
    isChanging = false;
}
