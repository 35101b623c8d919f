/*
 * Plays effects, music, playlists and cross-fades on a null audio device and checks what reached
 * it, one frame at a time. Each test builds a SoundWorld, registers silent clips that are told
 * apart by name and length, and starts sounds through the static calls or the manager's own
 * methods. The sound and music switches live in the profile, so tests flip them through PrefInfo.
 * Pausing the music ends a running playlist or fade, and several tests depend on that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "audio_fx/sound_library_builder.h"
#include "audio_fx/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/null_audio_device.h"
#include "platform/engine/game.h"
#include "profile/pref_info.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
const std::vector<SFX> THEMES = {SFX::theme, SFX::theme2, SFX::theme3, SFX::theme4};

// A game on a real profile with a manager whose library holds short silent clips, each as long as asked.
struct SoundWorld {
    // Members are initialised in this order and destroyed in reverse: the folder must exist before
    // the game opens its profile there and outlive it, and the two references point into the game.
    TempDir dir;
    Game game;
    NullAudioDevice& audio;
    SoundManager& sound;

    // The downcast of the audio device is unchecked, so it holds only while a game with these
    // settings runs on a NullAudioDevice.
    explicit SoundWorld(uint64_t seed = 5)
        : game(Game::Settings{.profilePath = dir.File("profile.db"), .seed = seed, .captureLog = true}),
          audio(static_cast<NullAudioDevice&>(game.audio())),
          sound(game.scene().CreateNode("Sound").AddComponent<SoundManager>()) {}

    ClipHandle Add(SFX name, double seconds, const std::string& clipName) {
        const ClipHandle clip = audio.Register(
            AudioClip{std::vector<float>(static_cast<size_t>(seconds * AudioClip::SAMPLE_RATE), 0.0f)},
            clipName);
        // Appends without looking for an existing entry, so adding a name twice leaves two entries
        // in the library.
        sound.library->clips.push_back({clip, name});
        return clip;
    }
    // The four themes, 1 to 4 seconds long.
    void AddThemes() {
        for (size_t i = 0; i < THEMES.size(); ++i) {
            Add(THEMES[i], static_cast<double>(i + 1), "theme" + std::to_string(i + 1));
        }
    }
    void Run(double seconds) {
        // Rounds to whole frames; passing FRAME itself gives 1.5, cut down to exactly one step.
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME + 0.5); ++frame) {
            game.Step(FRAME);
        }
    }
    // Real time goes on when the time scale is zero, which the frozen playlist test needs.
    double Now() { return game.clock().realtimeSinceStartup(); }
};

TEST(SoundManager, EffectsPlayAFifthLouderOnlyWhileSoundIsOn) {
    SoundWorld w;
    const ClipHandle success = w.Add(SFX::success, 0.5, "success");
    const ClipHandle pop = w.Add(SFX::pop, 0.5, "pop");
    // The played volume is the requested one plus 0.2, not times 1.2: 0.5 becomes 0.7, and even 0
    // is heard at 0.2.
    struct Case {
        SFX name;
        float vol;
        float played;
    };
    for (const Case& c :
         {Case{SFX::success, 0.5f, 0.7f}, Case{SFX::pop, 1.0f, 1.2f}, Case{SFX::pop, 0.0f, 0.2f}}) {
        SoundManager::Play(c.name, c.vol);
        // Taking the effects also empties the device's list, so each round sees just the one it
        // started.
        const auto played = w.audio.TakeEffects();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].clip, c.name == SFX::success ? success : pop);
        EXPECT_FLOAT_EQ(played[0].volumeScale, c.played);
    }
    SoundManager::Play(SFX::coin, 1.0f);
    EXPECT_TRUE(w.audio.TakeEffects().empty()) << "a name without a clip is silent";

    PrefInfo::Set(PrefKeys::SOUND_ON, false);
    // The switch must silence both overloads, the one taking a name and the one taking a clip
    // handle.
    w.sound.PlaySFX(SFX::pop, 1.0f);
    w.sound.PlaySFX(pop, 1.0f);
    EXPECT_TRUE(w.audio.TakeEffects().empty());
    PrefInfo::Set(PrefKeys::SOUND_ON, true);
    w.sound.PlaySFX(pop, 0.3f);
    EXPECT_EQ(w.audio.TakeEffects().size(), 1u);
}

TEST(SoundManager, TheLaterOfTwoEntriesForANameWins) {
    SoundWorld w;
    w.Add(SFX::clap, 0.5, "old clap");
    w.Add(SFX::pop, 0.5, "pop");
    // The pop entry lies between the two claps, so the newer clap wins by its place in the list
    // and not by being next to the older one.
    const ClipHandle newer = w.Add(SFX::clap, 0.5, "new clap");
    EXPECT_EQ(w.sound.library->GetClip(SFX::clap), newer);
    EXPECT_FALSE(w.sound.library->GetClip(SFX::win));
    w.sound.PlaySFX(SFX::clap, 1.0f);
    EXPECT_EQ(w.audio.TakeEffects().at(0).clip, newer);
}

// Each start of a clip on the music channel, with the real time it began.
struct Start {
    std::string name;
    double at;
};

// The themes have names of their own, so a new start shows as a change of name.
std::vector<Start> WatchMusic(SoundWorld& w, double seconds) {
    std::vector<Start> starts;
    // Steps one frame per pass, so a new clip is noticed within a frame of its start.
    for (double end = w.Now() + seconds; w.Now() < end;) {
        if (w.audio.HasMusic() && (starts.empty() || starts.back().name != w.audio.MusicName())) {
            // Subtracting the position dates the start back to when the clip really began: seen at
            // 5.00 with 0.01 played, it started at 4.99.
            starts.push_back({std::string(w.audio.MusicName()), w.Now() - w.audio.MusicPosition()});
        }
        w.Run(FRAME);
    }
    return starts;
}

// The range is not checked, so callers assert the number of starts first.
std::vector<std::string> Names(const std::vector<Start>& starts, size_t from, size_t count) {
    std::vector<std::string> names;
    for (size_t i = from; i < from + count; ++i) {
        names.push_back(starts[i].name);
    }
    return names;
}

TEST(SoundManager, PlaylistPlaysEveryThemeOnceThreeSecondsAfterTheLastEndsThenRepeatsTheOrder) {
    SoundWorld w;
    w.AddThemes();
    SoundManager::Music(THEMES);
    // One round is 1 + 2 + 3 + 4 seconds of music and four gaps.
    const std::vector<Start> starts = WatchMusic(w, 2 * (10.0 + 4 * 3.0) - 0.5);
    // Watching stops at 43.5 seconds. The eighth start comes at about 40 seconds at the latest,
    // even if the 1 second theme is last, and a ninth would come at 44.
    ASSERT_EQ(starts.size(), 8u);
    const std::vector<std::string> round = Names(starts, 0, 4);
    // Four different names among four starts mean that no theme was repeated within the round.
    EXPECT_EQ(std::set<std::string>(round.begin(), round.end()).size(), 4u);
    EXPECT_EQ(Names(starts, 4, 4), round);
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        // The digit after "theme" is the clip's length in seconds, so "theme3" must be followed by
        // the next start 6 seconds later.
        const double length = std::stod(starts[i].name.substr(5));
        // Both the end of a clip and the end of the gap are noticed on frame boundaries, hence the
        // tolerance of a frame and a half.
        EXPECT_NEAR(starts[i + 1].at - starts[i].at, length + 3.0, 1.5 * FRAME) << i;
    }
}

TEST(SoundManager, PlaylistWaitsInRealTimeAndShufflesBySeed) {
    std::set<std::vector<std::string>> orders;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SoundWorld w(seed);
        w.AddThemes();
        // Stops game time completely, so a playlist that waited in scaled time would never get
        // past its first gap.
        w.game.clock().SetTimeScale(0.0f);
        SoundManager::Music(THEMES);
        const std::vector<Start> starts = WatchMusic(w, 10.0 + 4 * 3.0 - 0.5);
        ASSERT_EQ(starts.size(), 4u) << "a frozen game still moves on through the list";
        orders.insert(Names(starts, 0, 4));
    }
    // Six seeds share 24 possible orders and may repeat some, so the test asks only that they do
    // not all agree.
    EXPECT_GT(orders.size(), 1u);
}

// Holds the themes back until the test lets them go, and lets them go at the latest when it ends so the
// builder's workers can finish.
struct ThemeGate {
    // Static because Render is handed over as a plain function and cannot carry a gate with it.
    // Each new gate replaces the future, so only one gate can be in use at a time.
    static inline std::shared_future<void> open;
    std::promise<void> release;

    ThemeGate() { open = release.get_future().share(); }
    ~ThemeGate() { Open(); }
    void Open() {
        // A promise may be fulfilled only once and a second set_value throws. The test opens the
        // gate itself and the destructor opens it again, so the state is checked first.
        if (open.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            release.set_value();
        }
    }
    static AudioClip Render(int id) {
        // Only looping clips wait at the gate, so the effects can be built while the themes are
        // held back.
        if (ClipLibrary::IsLoop(id)) {
            open.wait();
        }
        return AudioClip{std::vector<float>(AudioClip::SAMPLE_RATE, 0.0f)};
    }
};

TEST(SoundManager, TakesInTheThemesAfterStartUpAndThePlaylistWaitsForThem) {
    SoundWorld w;
    // Declared after the world so that it is destroyed first: the gate is then open before the
    // manager lets go of a builder whose workers may still be waiting.
    ThemeGate gate;
    auto builder = std::make_shared<SoundLibraryBuilder>(w.audio, w.sound.library, &ThemeGate::Render);
    while (!builder->EffectsReady()) {
        builder->BuildNext();
    }
    // From here on the manager takes in the themes as frames run, and drops the builder once
    // everything has arrived.
    w.sound.loading = builder;
    SoundManager::Music(THEMES);
    // Five seconds is longer than the gap between tracks, so a playlist that skipped missing clips
    // would have moved on by now.
    w.Run(5.0);
    EXPECT_FALSE(w.audio.HasMusic()) << "no track is skipped for not being ready";
    gate.Open();
    builder->BuildAll();
    w.Run(FRAME);
    EXPECT_TRUE(w.sound.IsMusicPlaying());
    EXPECT_EQ(w.sound.loading, nullptr);
}

TEST(SoundManager, WithMusicOffAClipIsLoadedAndHeldUntilMusicComesBack) {
    SoundWorld w;
    w.AddThemes();
    PrefInfo::Set(PrefKeys::MUSIC_ON, false);
    SoundManager::Music(THEMES);
    EXPECT_TRUE(w.audio.HasMusic());
    EXPECT_TRUE(w.audio.IsMusicPaused());
    const std::string held(w.audio.MusicName());
    // Called before the switch is written back, so ContinueMusic has to resume the held clip
    // without looking at the switch.
    w.sound.ContinueMusic();
    PrefInfo::Set(PrefKeys::MUSIC_ON, true);
    EXPECT_TRUE(w.sound.IsMusicPlaying());
    EXPECT_EQ(w.audio.MusicName(), held);
}

TEST(SoundManager, PlayingANameWhileMusicPlaysChangesNothing) {
    SoundWorld w;
    w.AddThemes();
    w.sound.PlayMusic(SFX::theme2);
    w.Run(0.5);
    w.sound.PlayMusic(SFX::theme3);
    EXPECT_EQ(w.audio.MusicName(), "theme2");
    // The position shows that theme2 went on playing; a restart at the second call would have put
    // it back to zero.
    EXPECT_GT(w.audio.MusicPosition(), 0.4);
}

TEST(SoundManager, MusicOffAndOnDuringALevelResumesTheHeldClipAndTheListStaysPut) {
    SoundWorld w;
    w.AddThemes();
    SoundManager::Music(THEMES);
    w.Run(0.5);
    const std::string menuClip(w.audio.MusicName());
    SoundManager::Pause();
    PrefInfo::Set(PrefKeys::MUSIC_ON, false);
    // The music is already paused here, and a second pause must leave the held position alone.
    w.sound.PauseMusic();
    // Longer than the longest theme and its gap together (4 + 3 seconds), so a playlist still
    // alive would have changed the clip.
    w.Run(20.0);
    w.sound.ContinueMusic();
    PrefInfo::Set(PrefKeys::MUSIC_ON, true);
    EXPECT_TRUE(w.sound.IsMusicPlaying());
    EXPECT_EQ(w.audio.MusicName(), menuClip);
    EXPECT_NEAR(w.audio.MusicPosition(), 0.5, FRAME);
    w.Run(20.0);
    EXPECT_EQ(w.audio.MusicName(), menuClip) << "the playlist ended with the pause";
}

TEST(SoundManager, MusicOnWithNoClipEverSetStartsTheFirstTheme) {
    SoundWorld w;
    w.AddThemes();
    PrefInfo::Set(PrefKeys::MUSIC_ON, false);
    // With nothing held there is nothing to resume, so the clip for SFX::theme is started,
    // although the switch is still off.
    w.sound.ContinueMusic();
    EXPECT_EQ(w.audio.MusicName(), "theme1");
    EXPECT_TRUE(w.sound.IsMusicPlaying());
}

TEST(SoundManager, CrossFadesRunOneAtATimeAndEndAtTheirVolume) {
    SoundWorld w;
    w.Add(SFX::theme, 30.0, "menu");
    w.Add(SFX::spinmusic, 30.0, "spin");
    w.Add(SFX::halloweenTheme, 30.0, "halloween");
    w.sound.PlayMusic(SFX::theme);
    w.sound.ChangeMusic(SFX::theme, 0.5f);
    EXPECT_FALSE(w.sound.isChanging) << "the clip plays already";

    w.sound.ChangeMusic(SFX::spinmusic, 0.6f);
    // Asked for while the first fade runs, this one has to wait its turn and not replace it.
    w.sound.ChangeMusic(SFX::halloweenTheme, 0.3f);
    EXPECT_TRUE(w.sound.isChanging);
    std::vector<std::pair<std::string, double>> clips;
    float lowest = 1.0f;
    // No frame has run before this point, so the recorded times count from the start of the first
    // fade. Each fade takes a second, and 180 frames cover three, enough for both.
    for (int frame = 0; frame < 180; ++frame) {
        if (clips.empty() || clips.back().first != w.audio.MusicName()) {
            clips.emplace_back(w.audio.MusicName(), w.Now());
        }
        // While spin fades in, the volume may climb to its target of 0.6 but not overshoot it.
        if (w.audio.MusicName() == "spin" && w.sound.isChanging) {
            EXPECT_LE(w.audio.MusicVolume(), 0.6f);
        }
        lowest = std::min(lowest, w.audio.MusicVolume());
        w.Run(FRAME);
    }
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[1].first, "spin");
    EXPECT_EQ(clips[2].first, "halloween");
    // Half a second out, half a second in, then the waiting fade's half second out.
    EXPECT_NEAR(clips[1].second, 0.5, 3 * FRAME);
    EXPECT_NEAR(clips[2].second, 1.5, 4 * FRAME);
    // The fade must reach exact silence before the clip is swapped, not just come close.
    EXPECT_FLOAT_EQ(lowest, 0.0f);
    EXPECT_FALSE(w.sound.isChanging);
    EXPECT_FLOAT_EQ(w.audio.MusicVolume(), 0.3f);
    EXPECT_TRUE(w.sound.IsMusicPlaying());
}

TEST(SoundManager, CrossFadeIsSkippedWithMusicOff) {
    SoundWorld w;
    w.Add(SFX::theme, 30.0, "menu");
    w.Add(SFX::spinmusic, 30.0, "spin");
    w.sound.PlayMusic(SFX::theme);
    PrefInfo::Set(PrefKeys::MUSIC_ON, false);
    w.sound.ChangeMusic(SFX::spinmusic, 0.6f);
    // Twice the length of a full fade, so a fade that had merely been delayed would show.
    w.Run(2.0);
    EXPECT_EQ(w.audio.MusicName(), "menu");
}

TEST(SoundManager, PausingEndsTheFadeSoTheNextOneIsNotHeldBack) {
    SoundWorld w;
    w.Add(SFX::theme, 30.0, "menu");
    w.Add(SFX::spinmusic, 30.0, "spin");
    w.sound.PlayMusic(SFX::theme);
    w.sound.ChangeMusic(SFX::spinmusic, 0.6f);
    // Still within the half second of fading out, so the clip has not been swapped yet.
    w.Run(0.2);
    w.sound.PauseMusic();
    // If the flag stayed set, the next ChangeMusic would wait for a fade that never finishes.
    EXPECT_FALSE(w.sound.isChanging);
    w.Run(1.0);
    EXPECT_EQ(w.audio.MusicName(), "menu");
    w.sound.ContinueMusic();
    w.sound.ChangeMusic(SFX::spinmusic, 0.6f);
    w.Run(1.5);
    EXPECT_EQ(w.audio.MusicName(), "spin");
    EXPECT_FLOAT_EQ(w.audio.MusicVolume(), 0.6f);
}

TEST(SoundManager, VolumeChangesAnswerThePreviousVolumeAndStopsOnlyActOnWhatPlays) {
    SoundWorld w;
    w.AddThemes();
    // The return value is the volume before the call: 1.0 at the start, then the 0.05 just set.
    EXPECT_FLOAT_EQ(w.sound.ChangeVolumn(0.05f), 1.0f);
    EXPECT_FLOAT_EQ(w.sound.ChangeVolumn(1.0f), 0.05f);

    // The 4 second theme is played as an effect so that it is certainly still sounding when
    // StopSFX is called.
    w.sound.PlaySFX(SFX::theme4, 1.0f);
    w.sound.StopSFX();
    EXPECT_FALSE(w.audio.EffectsPlaying());
    w.sound.PlayMusic(SFX::theme);
    w.sound.PauseMusic();
    w.sound.StopMusic();
    EXPECT_TRUE(w.audio.IsMusicPaused()) << "held music is not playing, so it is not stopped";
    w.sound.ContinueMusic();
    w.sound.StopMusic();
    EXPECT_FALSE(w.sound.IsMusicPlaying());
}

TEST(SoundManager, TheFirstManagerStaysTheInstance) {
    SoundWorld w;
    // A second manager in the same scene must not take over Instance, or static calls would reach
    // one with a different library.
    w.game.scene().CreateNode("Other").AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance, &w.sound);
}

}  // namespace
