/*
 * Checks how a skeleton animation turns track time into the pose of child nodes. `Creature` builds
 * a three-level node tree and one "Walk" animation whose curves make the claw's position and alpha
 * simple functions of time, so expected values can be worked out by hand. Track time either moves
 * on with the frames or is written from outside by `HandDriver`.
 */
#include <gtest/gtest.h>

#include "platform/anim/skeleton_animation.h"
#include "platform/anim/tint.h"
#include "platform/engine/game.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Sets the track time of track 0 every frame, the way the loading bar is driven.
class HandDriver : public ComponentBase<HandDriver> {
public:
    float value = 0.0f;
    void Start() override { StartRoutine(Drive()); }
    Routine Drive() {
        for (;;) {
            // The track is dereferenced unchecked, so an animation must be set on track 0 before
            // this routine first runs.
            GetComponent<SkeletonAnimation>()->GetCurrent(0)->trackTime = value;
            co_await Wait::frame();
        }
    }
};

struct Creature {
    Game game{Game::Settings{.profilePath = "", .seed = 0, .captureLog = true}};
    Node& root = game.scene().CreateNode("Crab");
    // The inner call creates "Body" under the root first, then the claw goes under it, which gives
    // the path "Body/Claw" that the curves use.
    Node& claw = game.scene().CreateNode("Claw", &game.scene().CreateNode("Body", &root));
    SkeletonAnimation& skeleton = root.AddComponent<SkeletonAnimation>();

    Creature() {
        // The tint holds the colour in which the alpha curve shows.
        claw.AddComponent<Tint>();
        // "Walk": the claw moves right one unit a second and fades out over its 2 s.
        Animation walk{.name = "Walk", .duration = 2.0f, .curves = {}};
        walk.curves.push_back(
            {.path = "Body/Claw", .property = CurveProperty::PositionX, .curve = Curve({{0, 0}, {2, 2}})});
        walk.curves.push_back(
            {.path = "Body/Claw", .property = CurveProperty::Alpha, .curve = Curve({{0, 1}, {2, 0}})});
        skeleton.animations = std::make_shared<const AnimationSet>(std::vector<Animation>{walk});
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Step(FRAME);
        }
    }
};

TEST(SkeletonAnimation, TrackTimeAdvancesByScaledFrameTimeAndPosesTheChildren) {
    Creature c;
    TrackEntry* entry = c.skeleton.SetAnimation(0, "Walk", false);
    ASSERT_NE(entry, nullptr);
    // 30 frames are 0.5 s: the claw is at x 0.5, and its alpha is 1 - 0.5 / 2 = 0.75.
    c.Run(30);
    EXPECT_NEAR(entry->trackTime, 0.5f, 1e-4f);
    EXPECT_NEAR(c.claw.transform().localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(c.claw.GetComponent<Tint>()->color.a, 0.75f, 1e-4f);

    // The three scales multiply: 2 x 0.5 x 0.5 = 0.5, so 60 frames add only half a second and the
    // track goes from 0.5 to 1.0.
    c.skeleton.timeScale = 2.0f;
    entry->timeScale = 0.5f;
    c.game.clock().SetTimeScale(0.5f);
    c.Run(60);
    EXPECT_NEAR(entry->trackTime, 1.0f, 1e-4f);

    c.game.clock().SetTimeScale(0.0f);
    c.Run(10);
    EXPECT_NEAR(entry->trackTime, 1.0f, 1e-4f);
}

TEST(SkeletonAnimation, AHandDrivenTrackKeepsTheCallersTimeAndPose) {
    Creature c;
    TrackEntry* entry = c.skeleton.SetAnimation(0, "Walk", false);
    // With a scale of 0 the track adds nothing of its own, so after 20 frames it still holds
    // exactly the 1.25 that was written.
    entry->timeScale = 0.0f;
    auto& driver = c.root.AddComponent<HandDriver>();
    driver.value = 1.25f;
    c.Run(20);
    EXPECT_FLOAT_EQ(entry->trackTime, 1.25f);
    EXPECT_NEAR(c.claw.transform().localPosition().x, 1.25f, 1e-5f);
}

TEST(SkeletonAnimation, AnimationTimeWrapsWhenLoopingAndHoldsAtTheEndOtherwise) {
    struct Case {
        bool loop;
        float trackTime;
        float animationTime;
        bool complete;
    };
    // A looping track drops whole laps, so 5.5 becomes 5.5 - 2 x 2 = 1.5. Otherwise the time is
    // held within the animation, 7 becoming 2 and -1 becoming 0. A looping track also counts as
    // complete once it is past its first lap.
    for (const Case& test :
         {Case{true, 0.5f, 0.5f, false}, Case{true, 5.5f, 1.5f, true}, Case{false, 1.5f, 1.5f, false},
          Case{false, 7.0f, 2.0f, true}, Case{false, -1.0f, 0.0f, false}}) {
        TrackEntry entry{
            .animation = "Walk", .duration = 2.0f, .trackTime = test.trackTime, .loop = test.loop};
        EXPECT_FLOAT_EQ(entry.AnimationTime(), test.animationTime) << test.loop << " " << test.trackTime;
        EXPECT_EQ(entry.IsComplete(), test.complete) << test.loop << " " << test.trackTime;
    }

    Creature c;
    c.skeleton.SetAnimation(0, "Walk", true);
    // 2.5 s less one lap of 2 s leaves 0.5, this time seen in the pose itself.
    c.Run(150);
    EXPECT_NEAR(c.claw.transform().localPosition().x, 0.5f, 1e-3f);
}

TEST(SkeletonAnimation, UnknownAnimationsAndMissingPartsAreLogged) {
    Creature c;
    // An unknown name yields null and leaves the track empty.
    EXPECT_EQ(c.skeleton.SetAnimation(0, "Dance", true), nullptr);
    EXPECT_TRUE(c.game.log().Contains("no animation 'Dance'"));
    EXPECT_EQ(c.skeleton.GetCurrent(0), nullptr);

    c.game.scene().Destroy(c.claw);
    c.Run(1);
    ASSERT_NE(c.skeleton.SetAnimation(1, "Walk", false), nullptr);
    // Checked before another frame runs, so the missing part is reported by `SetAnimation` itself,
    // which still returns a usable track.
    EXPECT_TRUE(c.game.log().Contains("nothing to animate at 'Body/Claw'"));
    // The track plays on for a few frames without its target before it is cleared.
    c.Run(5);
    c.skeleton.ClearTrack(1);
    EXPECT_EQ(c.skeleton.GetCurrent(1), nullptr);
}

}  // namespace
