/*
 * The line drawn during a swipe, the trace a cut leaves and the sounds that go with them are
 * checked here. A swipe moves the line's points and finger position from press to release; when
 * something was cut, the trace is placed along the cut, the cut sound is requested at once and any
 * after-sound a little later. The chosen entry of effectData decides the sounds, and the trace
 * does not depend on it. Tests read the line's public state and the recorded requests between
 * timed runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "profile/pref_info.h"
#include "tests/level_objects/swipe_fixture.h"

namespace {

const Vec2 FROM{-4.5f, 0.5f};
const Vec2 TO{4.5f, 0.5f};

TEST(SliceLine, FollowsTheSwipeFromPressToRelease) {
    SwipeFixture f;
    f.StartHintLevel();
    SliceLine& line = f.line;
    EXPECT_FALSE(line.isActive);

    f.pointer.Press(FROM);
    f.game.Step(LevelFixture::FRAME);
    EXPECT_TRUE(line.isActive);
    EXPECT_FALSE(line.lineShown) << "no line for a swipe shorter than 0.1";
    EXPECT_FALSE(line.trailEmitting);
    EXPECT_EQ(line.fingerPosition, FROM);

    f.pointer.MoveTo({0.0f, 3.0f});
    f.game.Step(LevelFixture::FRAME);
    EXPECT_TRUE(line.lineShown);
    EXPECT_TRUE(line.trailEmitting);
    EXPECT_EQ(line.pointA, FROM);
    EXPECT_EQ(line.pointB, (Vec2{0.0f, 3.0f}));
    EXPECT_EQ(line.fingerPosition, (Vec2{0.0f, 3.0f}));

    // Move and release share one frame here, and a second frame runs before the line is expected
    // to be gone.
    f.pointer.MoveTo({-1.0f, 3.0f});
    f.pointer.Release();
    f.game.Step(LevelFixture::FRAME);
    f.game.Step(LevelFixture::FRAME);
    EXPECT_FALSE(line.isActive);
    EXPECT_FALSE(line.lineShown);
    EXPECT_FALSE(line.trailEmitting);
    EXPECT_FALSE(line.trace.shown) << "a swipe that cut nothing leaves no trace";
    EXPECT_TRUE(f.sounds.requests.empty()) << "and makes no sound";
}

TEST(SliceLine, ACutLeavesATraceThatHoldsThenFadesAndHides) {
    SwipeFixture f;
    f.StartHintLevel();
    f.line.sliceColor = {1.0f, 0.5f, 0.0f, 1.0f};
    f.Swipe(FROM, TO);

    // Held by reference, so the checks after each Run see the trace as it changes.
    const SliceLine::Trace& trace = f.line.trace;
    ASSERT_TRUE(trace.shown);
    // The trace sits at the middle of the cut: halfway between -4.5 and 4.5, at height 0.5.
    EXPECT_EQ(trace.position, (Vec2{0.0f, 0.5f}));
    EXPECT_FLOAT_EQ(trace.rotation, 0.0f);
    EXPECT_NEAR(trace.scale.x, 9.0f + SliceLine::TRACE_GROWTH, 1e-4f) << "as long as the cut";
    EXPECT_EQ(trace.color, f.line.sliceColor);
    ASSERT_EQ(f.sounds.requests.size(), 1u);
    EXPECT_EQ(f.sounds.requests[0].sound, SFX::slice);
    EXPECT_FLOAT_EQ(f.sounds.requests[0].volume, SliceLine::CUT_VOLUME);

    // Checks fall 0.15, 0.3, 0.4 and 0.55 s after the swipe: full, half faded, shrunk to zero
    // height though still shown, and hidden.
    f.Run(0.15);
    EXPECT_FLOAT_EQ(trace.color.a, 1.0f) << "held for 0.2 s";
    f.Run(0.15);
    EXPECT_GT(trace.color.a, 0.3f);
    EXPECT_LT(trace.color.a, 0.8f);
    f.Run(0.1);
    EXPECT_TRUE(trace.shown);
    EXPECT_FLOAT_EQ(trace.scale.y, 0.0f) << "thinner down to nothing, never inside out";
    f.Run(0.15);
    EXPECT_FALSE(trace.shown);
    // Hiding also brings back the full colour, alpha included, so the next trace does not start
    // transparent.
    EXPECT_EQ(trace.color, f.line.sliceColor);
}

TEST(SliceLine, AScriptedCutDrawsItsTraceAlongItsOwnSegment) {
    SwipeFixture f;
    f.StartHintLevel();
    // An earlier swipe elsewhere leaves its points in the line; a trace built from them would lie
    // at height 3 instead of along the scripted cut.
    f.Swipe({-1.0f, 3.0f}, {1.0f, 3.0f});
    ASSERT_TRUE(f.swipe.Slice({0.0f, 2.0f}, {0.0f, -0.3f}));
    // Halfway between 2.0 and -0.3 is 0.85, and a cut running straight down has an angle of -90.
    EXPECT_EQ(f.line.trace.position, (Vec2{0.0f, 0.85f}));
    EXPECT_FLOAT_EQ(f.line.trace.rotation, -90.0f);
}

TEST(SliceLine, PlaysTheSelectedEffectsCutAndAfterSounds) {
    SwipeFixture f;
    f.StartHintLevel();
    // The first list holds the cut sounds and the second the after-sounds. The entry goes behind
    // the existing one, so index 1 selects it.
    f.line.effectData.push_back({{SFX::swipe, SFX::punch}, {SFX::twinkleWhoosh, SFX::blink}});
    f.line.SetEffect(1);
    const Vec2 cuts[][2] = {
        {{-3.0f, 2.0f}, {-3.0f, -0.2f}}, {{0.0f, 2.0f}, {0.0f, -0.2f}}, {{3.0f, 2.0f}, {3.0f, -0.2f}}};
    std::vector<SFX> after;
    for (const auto& cut : cuts) {
        // Clearing before each swipe makes request 0 the cut sound and request 1 its after-sound.
        f.sounds.requests.clear();
        f.Swipe(cut[0], cut[1]);
        ASSERT_EQ(f.sounds.requests.size(), 1u);
        const SFX played = f.sounds.requests[0].sound;
        EXPECT_TRUE(played == SFX::swipe || played == SFX::punch);
        f.Run(0.1);
        EXPECT_EQ(f.sounds.requests.size(), 1u) << "the after-sound waits 0.12 s";
        f.Run(0.05);
        ASSERT_EQ(f.sounds.requests.size(), 2u);
        EXPECT_FLOAT_EQ(f.sounds.requests[1].volume, SliceLine::AFTER_VOLUME);
        after.push_back(f.sounds.requests[1].sound);
    }
    // Two after-sounds for three cuts, so the third goes back to the first. The cut sound may be
    // either of its two.
    EXPECT_EQ(after, (std::vector<SFX>{SFX::twinkleWhoosh, SFX::blink, SFX::twinkleWhoosh})) << "in turn";
}

TEST(SliceLine, AnUnknownEffectFallsBackToTheFirst) {
    SwipeFixture f;
    // Stored before Init is called, as that is where the line takes up the player's choice.
    PrefInfo::SetEffectId(1);
    f.line.effectData.push_back({{SFX::punch}, {}});
    f.line.Init();
    EXPECT_EQ(f.line.currentEffectId, 1) << "the player's stored effect";

    f.line.SetEffect(9);
    EXPECT_EQ(f.line.currentEffectId, 0);
    EXPECT_EQ(f.Logged("SET EFFECT ERROR:"), 1);
}

TEST(SliceLine, WithoutAnyEffectACutIsSilentButStillLeavesItsTrace) {
    SwipeFixture f;
    f.StartHintLevel();
    // Emptied after the level has started, so even the fallback to effect 0 finds nothing and has
    // to stop there.
    f.line.effectData.clear();
    f.line.SetEffect(3);
    EXPECT_EQ(f.Logged("SET EFFECT ERROR:"), 2) << "effect 3, then effect 0; no endless fallback";

    f.Swipe(FROM, TO);
    EXPECT_EQ(f.flow.cuts, 1);
    EXPECT_TRUE(f.sounds.requests.empty());
    EXPECT_TRUE(f.line.trace.shown);
    EXPECT_EQ(f.Logged("has no cut sound"), 1);
}

}  // namespace
