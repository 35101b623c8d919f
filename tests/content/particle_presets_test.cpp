/*
 * Takes each particle preset through the same life cycle: applied, idle until played, visibly
 * drawn, and finally stopped. A table supplies the function that applies the preset and tells
 * bursts, which must end unaided, from streams, which must go on until they are stopped. A
 * separate test makes sure that a preset leaves nothing behind from the system's earlier settings.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/particle_presets.h"
#include "tests/platform/render/drawn_frame.h"
#include "tests/platform/render/particle_fixture.h"

namespace {

struct PresetCase {
    const char* name;
    std::function<void(ParticleSystem&)> apply;
    // Streams keep going until stopped; bursts end on their own.
    bool streams;

    // gtest finds this by argument lookup and shows the name when a case fails; without it the
    // struct would be printed as raw bytes.
    friend void PrintTo(const PresetCase& run, std::ostream* out) { *out << run.name; }
};

class Preset : public testing::TestWithParam<PresetCase> {};

TEST_P(Preset, PlaysVisiblyAndComesToAnEnd) {
    ParticleFixture f;
    GetParam().apply(f.system);
    // Set after the preset is applied, because a preset replaces what the system held and could
    // wipe an earlier mesh.
    f.system.shape.mesh = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    f.Run(0.1);
    EXPECT_FALSE(f.system.isPlaying()) << "waits for Play";

    f.system.Play();
    f.Run(0.1);
    ASSERT_GT(f.system.particleCount(), 0);
    DrawnFrame frame;
    frame.Of(f.system);
    // ASSERT rather than EXPECT, since the next line indexes the first batch.
    ASSERT_EQ(frame.list.batches().size(), 1u);
    EXPECT_NE(frame.list.batches()[0].texture, 0u) << "its picture is one the atlas has";
    EXPECT_GE(f.system.sortingLayer, 30);

    if (GetParam().streams) {
        // Still emitting after five more seconds is what tells a stream from a long burst.
        f.Run(5.0);
        EXPECT_TRUE(f.system.isEmitting());
        f.system.Stop();
    }
    // Gives the remaining particles time to die: a stream has three seconds from Stop, a burst
    // about 3.1 from Play.
    f.Run(3.0);
    EXPECT_TRUE(f.system.isStopped());
}

const Color RED{1.0f, 0.2f, 0.2f, 1.0f};

// Only LineSparkle and FingerSparkle are streams; the true or false at the end of each case
// decides whether the test calls Stop.
INSTANTIATE_TEST_SUITE_P(
    ParticlePresets, Preset,
    testing::Values(
        PresetCase{"ExplodePieces", [](ParticleSystem& s) { ParticlePresets::ExplodePieces(s, RED); }, false},
        PresetCase{"SparkStreaks", [](ParticleSystem& s) { ParticlePresets::SparkStreaks(s); }, false},
        PresetCase{"DustPuff", [](ParticleSystem& s) { ParticlePresets::DustPuff(s); }, false},
        PresetCase{"SmokePuff", [](ParticleSystem& s) { ParticlePresets::SmokePuff(s); }, false},
        PresetCase{"WhiteSmokeAppear", [](ParticleSystem& s) { ParticlePresets::WhiteSmokeAppear(s); },
                   false},
        PresetCase{"FireworkShell", [](ParticleSystem& s) { ParticlePresets::FireworkShell(s); }, false},
        PresetCase{"AppearFlash", [](ParticleSystem& s) { ParticlePresets::AppearFlash(s); }, false},
        PresetCase{"StarSparkle", [](ParticleSystem& s) { ParticlePresets::StarSparkle(s); }, false},
        PresetCase{"LineSparkle", [](ParticleSystem& s) { ParticlePresets::LineSparkle(s); }, true},
        PresetCase{"FingerSparkle", [](ParticleSystem& s) { ParticlePresets::FingerSparkle(s); }, true},
        PresetCase{"CutParticles", [](ParticleSystem& s) { ParticlePresets::CutParticles(s); }, false},
        PresetCase{"MeshEdgeBurst", [](ParticleSystem& s) { ParticlePresets::MeshEdgeBurst(s); }, false}));

TEST(ParticlePresets, ReplaceEverythingTheSystemHeldBefore) {
    ParticleFixture f;
    // Both settings are given values that must not survive, so a preset that wrote only the fields
    // it needs would fail here.
    f.system.velocityOverLifetime = {true, {0.0f, 50.0f}};
    f.system.shape.shapeRotation = 90.0f;

    ParticlePresets::SmokePuff(f.system);

    EXPECT_FALSE(f.system.velocityOverLifetime.enabled);
    EXPECT_EQ(f.system.shape.shapeRotation, 0.0f);
}

}  // namespace
