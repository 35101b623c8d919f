#pragma once

#include <vector>

#include "app/singleton_component.h"
#include "audio_fx/sfx.h"

// The game's audio service. Every sound is asked for by name through the one instance; with no
// instance (a headless tool, a test without audio) the request is dropped.
class SoundManager : public ComponentBase<SoundManager, SingletonComponent<SoundManager>> {
public:
    // Plays a one-shot effect at volume scale `volume` (+ 0.2 on the effects channel).
    virtual void PlaySFX(SFX sound, float volume) { (void)sound, (void)volume; }

    virtual void PauseMusic() {}
    // Starts the music with one of `candidates`.
    virtual void PlayMusic(const std::vector<SFX>& candidates) { (void)candidates; }

    // PlaySFX on the instance, if there is one.
    static void Play(SFX sound, float volume) {
        if (Instance != nullptr) {
            Instance->PlaySFX(sound, volume);
        }
    }
    static void Pause() {
        if (Instance != nullptr) {
            Instance->PauseMusic();
        }
    }
    static void Music(const std::vector<SFX>& candidates) {
        if (Instance != nullptr) {
            Instance->PlayMusic(candidates);
        }
    }
};
