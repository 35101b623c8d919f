/*
 * Runs the SDL mixer device through one whole life: open, refuse a second open, play effects and
 * music, close, and open again. It is one long test because the mixer belongs to the whole
 * process.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "content/sounds/clip_library.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/sdl_mixer_audio_device.h"
#include "platform/log/log.h"

namespace {

// The dummy driver is a real output that throws the sound away, so this runs on machines without a speaker.
TEST(SdlMixerAudioDevice, PlaysEffectsAndMusicThroughTheDummyOutput) {
    // Must be set before Open, as SDL picks its driver when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log log;
    log.Capture();
    std::unique_ptr<SdlMixerAudioDevice> audio = SdlMixerAudioDevice::Open();
    if (audio == nullptr) {
        // A machine where even this output fails skips the test and shows the last log line as the
        // reason.
        GTEST_SKIP() << "no audio output here: " << log.Lines().back().text;
    }
    EXPECT_EQ(SdlMixerAudioDevice::Open(), nullptr) << "the mixer is the process's own";
    EXPECT_TRUE(log.Contains("open already"));

    const ClipHandle pop = audio->Register(ClipLibrary::Render(*ClipLibrary::Find("pop")), "pop");
    // Playback runs in real time here, so the song is long enough not to end during the checks.
    const ClipHandle song =
        audio->Register(AudioClip{std::vector<float>(AudioClip::SAMPLE_RATE * 5, 0.1f)}, "song");
    ASSERT_TRUE(pop && song);
    audio->PlayEffect(pop, 1.2f);
    audio->PlayEffect(pop, 0.5f);
    EXPECT_TRUE(audio->EffectsPlaying());
    audio->StopEffects();
    EXPECT_FALSE(audio->EffectsPlaying());

    audio->SetMusic(song);
    audio->SetMusicVolume(0.5f);
    audio->PlayMusic();
    EXPECT_TRUE(audio->IsMusicPlaying());
    audio->PauseMusic();
    EXPECT_TRUE(audio->IsMusicPaused());
    EXPECT_FALSE(audio->IsMusicPlaying());
    audio->ResumeMusic();
    EXPECT_TRUE(audio->IsMusicPlaying());
    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying() || audio->IsMusicPaused());
    // Stopping ends playback but keeps the clip on the channel.
    EXPECT_EQ(audio->MusicName(), "song");

    audio.reset();
    EXPECT_NE(SdlMixerAudioDevice::Open(), nullptr) << "closing lets the next device open";
}

}  // namespace
