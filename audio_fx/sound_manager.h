#pragma once

#include <memory>
#include <vector>

#include "audio_fx/sound_library.h"
#include "base/singleton_component.h"
#include "content/sfx.h"
#include "platform/time/routine.h"

class AudioDevice;
class Game;
class SoundLibraryBuilder;

// The game's audio service: effects by name on the effects channel, and the menu music (a shuffled
// playlist with gaps, cross-fades) on the music channel of the game's audio device. It honours the
// settings "SoundOn" and "MusicOn" (1 = on, the default). Every sound is asked for through the one
// instance; with no instance (a headless tool, a test without audio) the request is dropped.
class SoundManager : public ComponentBase<SoundManager, SingletonComponent<SoundManager>> {
public:
    // Gap between two tracks of the menu playlist, in real seconds.
    static constexpr float PLAYLIST_GAP = 3.0f;
    // Added to every effect's volume scale.
    static constexpr float SFX_BOOST = 0.2f;

    // Shared with copies of the manager, as an asset is. A SoundLibraryBuilder fills it.
    std::shared_ptr<SoundLibrary> library = std::make_shared<SoundLibrary>();
    // A build handed over part way (the loading screen goes on once the effects are in): the manager
    // takes in the rest a frame at a time, and the playlist waits for a track still being made.
    std::shared_ptr<SoundLibraryBuilder> loading;
    // A music cross-fade is running.
    bool isChanging = false;
    // Not read here: the music channel keeps its own pause.
    bool paused = false;

    // The first manager to wake becomes the instance; a later one leaves it be.
    void Awake() override;
    void Update() override;

    virtual void PlaySFX(SFX name, float vol);
    void PlaySFX(ClipHandle clip, float vol);

    // The playlist: `clips` shuffled once, each played in turn with a gap after it, the same order over and
    // over. A playlist already running gives way to the new one.
    virtual void PlayMusic(const std::vector<SFX>& clips);
    // These two change nothing while music plays. With music off the clip is loaded and held paused.
    void PlayMusic(SFX name);
    void PlayMusic(ClipHandle clip);
    // Fades the current music out and `name` in to volume `vol`, unless music is off or it plays already.
    void ChangeMusic(SFX name, float vol);
    bool IsMusicPlaying() const;
    void StopSFX();
    void StopMusic();
    // Holds the music and ends the playlist and any cross-fade.
    virtual void PauseMusic();
    // Lets the held clip go on, or starts `theme` when there is none.
    void ContinueMusic();
    // Answers the music volume before the change.
    float ChangeVolumn(float vol);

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

private:
    AudioDevice& device() const;
    Routine Playlist(std::vector<SFX> playlist);
    Routine CrossFade(ClipHandle clip, float vol);

    Game* game_ = nullptr;
    RoutineId playlist_ = 0;
};
