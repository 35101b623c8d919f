/*
 * Renders the complete clip library once and examines the samples for level, length, clean ends
 * and repeats. The rendered clips are kept in id order and shared by the fixture's tests, while
 * the tests of names and of repeatability call the library directly. Looping themes and one-shot
 * effects are held to different rules: a theme has to join its end to its start, an effect has to
 * begin and end near silence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/sounds/clip_library.h"
#include "tests/platform/audio/signal.h"

namespace {

constexpr size_t RATE = AudioClip::SAMPLE_RATE;

// Rendering everything takes a moment under the sanitizers, so the suite does it once.
class ClipLibraryTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        clips_ = new std::vector<AudioClip>();
        for (int id = 0; id < ClipLibrary::COUNT; ++id) {
            // Pushed in id order, so the position in the vector is the id; Clip depends on this.
            clips_->push_back(ClipLibrary::Render(id));
        }
    }
    static void TearDownTestSuite() {
        delete clips_;
        clips_ = nullptr;
    }
    // No range check: the id must lie between 0 and COUNT - 1.
    static const AudioClip& Clip(int id) { return (*clips_)[static_cast<size_t>(id)]; }

    static std::vector<AudioClip>* clips_;
};

std::vector<AudioClip>* ClipLibraryTest::clips_ = nullptr;

TEST_F(ClipLibraryTest, EveryNameRendersAnUnclippedClipOfSensibleLength) {
    for (int id = 0; id < ClipLibrary::COUNT; ++id) {
        SCOPED_TRACE(std::string(ClipLibrary::Name(id)));
        const AudioClip& clip = Clip(id);
        ASSERT_FALSE(clip.samples.empty());
        // Checked separately from the peak, because a NaN can go unnoticed in a search for the
        // largest value.
        EXPECT_TRUE(
            std::all_of(clip.samples.begin(), clip.samples.end(), [](float s) { return std::isfinite(s); }));
        EXPECT_LE(clip.Peak(), 1.0f);
        EXPECT_GT(clip.Peak(), 0.05f) << "too quiet to hear";
        if (ClipLibrary::IsLoop(id)) {
            EXPECT_GE(clip.Seconds(), 30.0);
            EXPECT_LE(clip.Seconds(), 60.0);
        } else {
            EXPECT_LE(clip.Seconds(), 3.0);
            // Effects start and stop at rest, or the speaker clicks.
            EXPECT_NEAR(clip.samples.front(), 0.0f, 0.01f);
            EXPECT_NEAR(clip.samples.back(), 0.0f, 0.01f);
        }
    }
}

TEST_F(ClipLibraryTest, OnlyTheFourMenuThemesLoop) {
    std::vector<std::string> loops;
    for (int id = 0; id < ClipLibrary::COUNT; ++id) {
        if (ClipLibrary::IsLoop(id)) {
            loops.emplace_back(ClipLibrary::Name(id));
        }
    }
    // Comparing vectors fixes the order of the themes' ids as well as which clips loop.
    EXPECT_EQ(loops, (std::vector<std::string>{"theme", "theme2", "theme3", "theme4"}));
}

TEST(ClipLibrary, NamesAndIdsFollowTheGamesOrder) {
    std::set<std::string_view> names;
    for (int id = 0; id < ClipLibrary::COUNT; ++id) {
        names.insert(ClipLibrary::Name(id));
        // Find must undo Name for every id, which would fail if two clips had the same name.
        EXPECT_EQ(ClipLibrary::Find(ClipLibrary::Name(id)), id);
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(ClipLibrary::COUNT));
    // These fixed numbers pin the order: a clip inserted in the middle shifts every later id and
    // fails here. The six single coins take 54 to 59 without a gap.
    EXPECT_EQ(ClipLibrary::Find("clickSFX"), 0);
    EXPECT_EQ(ClipLibrary::Find("theme"), 1);
    EXPECT_EQ(ClipLibrary::Find("coinSingle1"), 54);
    EXPECT_EQ(ClipLibrary::Find("coinSingle6"), 59);
    EXPECT_EQ(ClipLibrary::Find("fillUp"), 79);
    // Lookup is case-sensitive, and an unknown name gives no id rather than a default one.
    EXPECT_EQ(ClipLibrary::Find("Theme"), std::nullopt);
    // The ids just outside both ends give an empty name and an empty clip instead of an error.
    EXPECT_EQ(ClipLibrary::Name(-1), "");
    EXPECT_EQ(ClipLibrary::Name(ClipLibrary::COUNT), "");
    EXPECT_TRUE(ClipLibrary::Render(-1).samples.empty());
    EXPECT_TRUE(ClipLibrary::Render(ClipLibrary::COUNT).samples.empty());
}

TEST_F(ClipLibraryTest, RenderingAgainGivesTheSameBytes) {
    // Noise-heavy effects and the theme with noise hats are the ones a stray seed would change.
    for (const char* name : {"slice", "explode", "clap", "coin", "theme3"}) {
        SCOPED_TRACE(name);
        const int id = *ClipLibrary::Find(name);
        // The suite's own render is the first and this is a later one, so random state carried
        // over from one render to the next would show as a difference.
        EXPECT_EQ(ClipLibrary::Render(id).ToPcm16(), Clip(id).ToPcm16());
    }
}

TEST_F(ClipLibraryTest, EveryClipSoundsDifferent) {
    std::set<std::vector<int16_t>> distinct;
    for (int id = 0; id < ClipLibrary::COUNT; ++id) {
        // insert reports false when an equal clip is already in the set. Clips are compared after
        // conversion to 16 bits, so differences too small to survive that count as a repeat.
        EXPECT_TRUE(distinct.insert(Clip(id).ToPcm16()).second) << ClipLibrary::Name(id) << " repeats a clip";
    }
}

TEST_F(ClipLibraryTest, ThemesLoopWithoutAGapOrAJump) {
    for (const char* name : {"theme", "theme2", "theme3", "theme4"}) {
        SCOPED_TRACE(name);
        const std::vector<float>& s = Clip(*ClipLibrary::Find(name)).samples;
        // The largest step between neighbouring samples sets the limit for the jump at the loop
        // point. If it is 0.2, ends at 0.1 and -0.05 pass with a jump of 0.15.
        float largestStep = 0.0f;
        for (size_t i = 1; i < s.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        }
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
        // The last and the first tenth of a second both carry music: no silence at the seam.
        EXPECT_GT(Rms(s, s.size() - RATE / 10, s.size()), 0.01f);
        EXPECT_GT(Rms(s, 0, RATE / 10), 0.01f);
    }
}

TEST_F(ClipLibraryTest, SingleCoinsRiseInPitch) {
    // Zero crossings stand in for pitch, as a higher tone crosses more often in the same time.
    // Each count must be strictly above the one before, so two equal coins fail.
    int previous = 0;
    for (int step = 1; step <= 6; ++step) {
        const std::string name = "coinSingle" + std::to_string(step);
        const int crossings = ZeroCrossings(Clip(*ClipLibrary::Find(name)).samples);
        EXPECT_GT(crossings, previous) << name;
        previous = crossings;
    }
}

}  // namespace
