/*
 * Drives the silent audio device with a clock stepped by hand, so seconds of playback pass without
 * any waiting. Music is a single channel that holds one clip and can be paused, while effects may
 * overlap. The tests register clips, start them, let time pass and ask what still plays. The last
 * two tests build a device without a clock, one to show that nothing then ends and one to check
 * clip registration and volume.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/null_audio_device.h"
#include "platform/log/log.h"
#include "platform/time/clock.h"

namespace {

// The number of samples sets the length: 2.0 s makes twice SAMPLE_RATE zeros.
AudioClip Silence(double seconds) {
    return AudioClip{std::vector<float>(static_cast<size_t>(seconds * AudioClip::SAMPLE_RATE), 0.0f)};
}

// The order of the members matters: the device takes the clock's address, and the song is
// registered with the device.
struct Timed {
    Clock clock;
    NullAudioDevice audio{&clock};
    ClipHandle song = audio.Register(Silence(2.0), "song");

    void Pass(double seconds) { clock.BeginFrame(seconds); }
};

TEST(NullAudioDevice, MusicRunsOutAfterItsLengthOfPlayingTimeAndKeepsItsClip) {
    Timed t;
    t.audio.SetMusic(t.song);
    EXPECT_FALSE(t.audio.IsMusicPlaying()) << "loading does not start";
    t.audio.PlayMusic();
    t.Pass(1.0);
    EXPECT_TRUE(t.audio.IsMusicPlaying());
    t.audio.PauseMusic();
    t.Pass(10.0);
    EXPECT_TRUE(t.audio.IsMusicPaused());
    EXPECT_FALSE(t.audio.IsMusicPlaying());
    // The ten seconds spent paused do not count towards the position.
    EXPECT_DOUBLE_EQ(t.audio.MusicPosition(), 1.0);
    t.audio.ResumeMusic();
    t.Pass(0.9);
    EXPECT_TRUE(t.audio.IsMusicPlaying());
    // 1.0 + 0.9 + 0.1 s of playing reaches the clip's length of 2.0 s.
    t.Pass(0.1);
    EXPECT_FALSE(t.audio.IsMusicPlaying());
    EXPECT_FALSE(t.audio.IsMusicPaused());
    // Running out leaves the clip loaded, which is why PlayMusic can start it again below.
    EXPECT_EQ(t.audio.MusicName(), "song");
    t.audio.PauseMusic();
    EXPECT_FALSE(t.audio.IsMusicPaused()) << "a clip at its end cannot be held";
    t.audio.PlayMusic();
    EXPECT_TRUE(t.audio.IsMusicPlaying()) << "playing again starts over";
}

TEST(NullAudioDevice, SettingMusicStopsTheOldClipAndNoClipEmptiesTheChannel) {
    Timed t;
    t.audio.SetMusic(t.song);
    t.audio.PlayMusic();
    t.audio.PauseMusic();
    const ClipHandle other = t.audio.Register(Silence(1.0), "other");
    t.audio.SetMusic(other);
    EXPECT_FALSE(t.audio.IsMusicPaused());
    EXPECT_EQ(t.audio.MusicName(), "other");
    t.audio.SetMusic({});
    // With the channel empty there is nothing to start, and the call leaves it silent.
    t.audio.PlayMusic();
    EXPECT_FALSE(t.audio.HasMusic());
    EXPECT_FALSE(t.audio.IsMusicPlaying());
}

TEST(NullAudioDevice, EffectsOverlapUntilTheyEndOrAreStopped) {
    Timed t;
    const ClipHandle blip = t.audio.Register(Silence(0.5), "blip");
    t.audio.PlayEffect(blip, 0.7f);
    t.Pass(0.3);
    t.audio.PlayEffect(t.song, 1.2f);
    t.audio.PlayEffect(ClipHandle{42}, 1.0f);
    t.audio.PlayEffect({}, 1.0f);
    // Taking the effects empties the list of started ones but does not stop their sound, as the
    // checks below show.
    const auto played = t.audio.TakeEffects();
    ASSERT_EQ(played.size(), 2u) << "clips the device does not hold are silent";
    EXPECT_EQ(played[0].clip, blip);
    EXPECT_FLOAT_EQ(played[0].volumeScale, 0.7f);
    EXPECT_FLOAT_EQ(played[1].volumeScale, 1.2f);
    EXPECT_TRUE(t.audio.TakeEffects().empty());
    // The clock now stands at 1.3 s. The blip ended at 0.5 s, but the 2 s song began at 0.3 s and
    // runs until 2.3 s.
    t.Pass(1.0);
    EXPECT_TRUE(t.audio.EffectsPlaying()) << "the long one still sounds";
    t.audio.StopEffects();
    EXPECT_FALSE(t.audio.EffectsPlaying());
}

TEST(NullAudioDevice, WithoutAClockNothingRunsOut) {
    NullAudioDevice audio;
    // Even a clip of 10 ms stays playing, since no time can pass for it.
    const ClipHandle song = audio.Register(Silence(0.01), "song");
    audio.SetMusic(song);
    audio.PlayMusic();
    audio.PlayEffect(song, 1.0f);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_TRUE(audio.EffectsPlaying());
}

TEST(AudioDevice, KeepsNamesLengthsAndAVolumeWithinRange) {
    Log log;
    log.Capture();
    NullAudioDevice audio;
    const ClipHandle first = audio.Register(Silence(1.5), "first");
    const ClipHandle empty = audio.Register(AudioClip{}, "empty");
    const ClipHandle second = audio.Register(Silence(0.25), "second");
    EXPECT_FALSE(empty);
    EXPECT_TRUE(log.Contains("'empty' could not be loaded"));
    EXPECT_EQ(second.id, first.id + 1) << "a failed load takes no handle";
    EXPECT_EQ(audio.ClipName(second), "second");
    EXPECT_DOUBLE_EQ(audio.ClipSeconds(first), 1.5);
    EXPECT_EQ(audio.ClipName(ClipHandle{9}), "");
    EXPECT_DOUBLE_EQ(audio.ClipSeconds({}), 0.0);
    // Volumes outside 0 to 1 are held to the nearer end: 1.6 becomes 1 and -0.2 becomes 0.
    for (auto [asked, kept] : {std::pair{0.4f, 0.4f}, std::pair{1.6f, 1.0f}, std::pair{-0.2f, 0.0f}}) {
        audio.SetMusicVolume(asked);
        EXPECT_FLOAT_EQ(audio.MusicVolume(), kept) << asked;
    }
}

}  // namespace
