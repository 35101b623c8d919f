/*
 * Runs the library builder on a null audio device with fake clip makers and checks that every
 * sound id gets its own clip. BuildNext makes one effect per call and returns the progress, while
 * BuildAll finishes what is left, themes included. A builder may also be dropped before the themes
 * are in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "audio_fx/sound_library_builder.h"
#include "platform/audio/null_audio_device.h"
#include "platform/log/log.h"

namespace {

// Stands in for the synthesizer: clip `id` is id + 1 samples long, which the library's entries give away.
AudioClip Numbered(int id) {
    return AudioClip{std::vector<float>(static_cast<size_t>(id + 1), 0.0f)};
}

// Fails for a single theme, to show that an exception from the clip maker ends up as a log line
// and does not stop the build.
AudioClip BrokenThirdTheme(int id) {
    if (ClipLibrary::Name(id) == "theme3") {
        throw std::runtime_error("out of memory");
    }
    return Numbered(id);
}

struct Building {
    Log log;
    NullAudioDevice audio;
    std::shared_ptr<SoundLibrary> library = std::make_shared<SoundLibrary>();

    Building() { log.Capture(); }
    size_t Samples(SFX name) const {
        // Turns the clip's length back into a sample count. The added half absorbs floating-point
        // error, so the clip for id 4 gives exactly 5.
        return static_cast<size_t>(audio.ClipSeconds(library->GetClip(name)) * AudioClip::SAMPLE_RATE + 0.5);
    }
};

TEST(SoundLibraryBuilder, StepsThroughEveryEffectThenTakesTheThemesAndMapsEachSoundToItsClip) {
    Building b;
    SoundLibraryBuilder builder(b.audio, b.library, &Numbered);
    float progress = 0.0f;
    // The four themes are left out of the count, so each step makes one effect and the progress
    // must rise every time.
    for (int step = 0; step < ClipLibrary::COUNT - 4; ++step) {
        const float next = builder.BuildNext();
        EXPECT_GT(next, progress);
        progress = next;
    }
    builder.BuildAll();
    EXPECT_TRUE(builder.Done());
    // Calling BuildNext on a finished builder is allowed and keeps answering 1.
    EXPECT_FLOAT_EQ(builder.BuildNext(), 1.0f);
    ASSERT_EQ(b.library->clips.size(), static_cast<size_t>(ClipLibrary::COUNT));
    for (int id = 0; id < ClipLibrary::COUNT; ++id) {
        const auto name = static_cast<SFX>(id);
        SCOPED_TRACE(std::string(ClipLibrary::Name(id)));
        EXPECT_EQ(b.Samples(name), static_cast<size_t>(id + 1));
        EXPECT_EQ(b.audio.ClipName(b.library->GetClip(name)), ClipLibrary::Name(id));
    }
    EXPECT_LT(b.library->GetClip(SFX::theme).id, b.library->GetClip(SFX::theme4).id)
        << "themes go in in order";
}

TEST(SoundLibraryBuilder, AThemeThatCannotBeMadeStaysSilentAndTheRestComeIn) {
    Building b;
    SoundLibraryBuilder builder(b.audio, b.library, &BrokenThirdTheme);
    builder.BuildAll();
    EXPECT_TRUE(builder.Done());
    // The failed theme has an empty handle, while theme4, which comes after it, still has the
    // right length.
    EXPECT_FALSE(b.library->GetClip(SFX::theme3));
    EXPECT_EQ(b.Samples(SFX::theme4), static_cast<size_t>(SFX::theme4) + 1);
    EXPECT_TRUE(b.log.Contains("'theme3' could not be made (out of memory)"));
}

TEST(SoundLibraryBuilder, CanBeLeftHalfwayWhileThemesRender) {
    Building b;
    {
        // The inner scope destroys the builder after a single step, while themes are still
        // outstanding.
        SoundLibraryBuilder builder(b.audio, b.library, &Numbered);
        EXPECT_LT(builder.BuildNext(), 1.0f);
        EXPECT_FALSE(builder.Done());
    }
    // Only effects are counted, because how many themes had arrived by then depends on the timing
    // of the background work.
    const auto effects =
        std::count_if(b.library->clips.begin(), b.library->clips.end(),
                      [](const Sound& sound) { return !ClipLibrary::IsLoop(static_cast<int>(sound.name)); });
    EXPECT_EQ(effects, 1);
}

}  // namespace
