/*
 * Steps a whole Game at sixty frames a second and checks where running animations have brought a
 * tint, a float or a node. The routines are started on one node's component and act on another
 * node, so a target can be destroyed while the routine's owner lives on. PathMotion is first
 * checked as plain geometry and then driven through a routine. A PendingCount of zero shows that a
 * finished routine leaves nothing behind.
 */
#include <gtest/gtest.h>

#include "platform/anim/tint.h"
#include "platform/anim/tween.h"
#include "platform/engine/game.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

class Mover : public ComponentBase<Mover> {};

// The game must stay the first member: the nodes and components below are created in its scene
// while this struct is being initialised.
struct TweenGame {
    Game game{Game::Settings{.profilePath = "", .seed = 0, .captureLog = true}};
    Node& node = game.scene().CreateNode("Sign");
    Tint& tint = node.AddComponent<Tint>();
    Mover& owner = game.scene().CreateNode("Owner").AddComponent<Mover>();

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Step(FRAME);
        }
    }
};

TEST(Tween, FadeReachesItsTargetExactlyWhenTheTimeIsUp) {
    for (const TweenTime time : {TweenTime::Scaled, TweenTime::Real}) {
        TweenGame t;
        // 0.5 s is 30 frames, so 15 frames leave alpha at one half and 29 still leave a little.
        t.owner.StartRoutine(Tween::FadeTo(&t.tint, 0.0f, 0.5f, time));
        t.Run(15);
        EXPECT_NEAR(t.tint.color.a, 0.5f, 1e-4f);
        t.Run(14);
        EXPECT_GT(t.tint.color.a, 0.0f);
        t.Run(1);
        // Compared exactly, because the last step has to land on the target and not a rounding
        // step beside it.
        EXPECT_EQ(t.tint.color.a, 0.0f);
        EXPECT_EQ(t.game.scene().routines().PendingCount(), 0u);
    }
}

TEST(Tween, FrozenGameTimeHoldsScaledTweensButNotRealOnes) {
    TweenGame t;
    t.game.clock().SetTimeScale(0.0f);
    float scaled = 0.0f;
    t.owner.StartRoutine(
        Tween::To(t.game.clock(), 0.0f, 10.0f, 1.0f, TweenTime::Scaled, [&scaled](float v) { scaled = v; }));
    t.owner.StartRoutine(Tween::FadeTo(&t.tint, 0.0f, 1.0f, TweenTime::Real));
    t.Run(60);
    // The start value is also 0, so this shows that the tween made no progress, whether or not the
    // callback ran.
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(t.tint.color.a, 0.0f);
}

TEST(Tween, MoveEndsOnTargetAndStopsQuietlyWhenTheNodeGoes) {
    TweenGame t;
    t.node.transform().SetLocalPosition({1.0f, 1.0f});
    t.owner.StartRoutine(Tween::MoveTo(&t.node, {3.0f, -1.0f}, 0.2f));
    t.Run(6);
    EXPECT_NEAR(t.node.transform().localPosition().x, 2.0f, 1e-4f);
    t.Run(6);
    EXPECT_EQ(t.node.transform().localPosition(), Vec2(3.0f, -1.0f));

    t.owner.StartRoutine(Tween::MoveTo(&t.node, {0.0f, 0.0f}, 1.0f));
    // Only the target goes. The owner is still alive, so the routine has to end by itself.
    t.game.scene().Destroy(t.node);
    t.Run(3);
    EXPECT_EQ(t.game.scene().routines().PendingCount(), 0u);
    EXPECT_EQ(t.owner.StartRoutine(Tween::MoveTo(Ref<Node>(), {0.0f, 0.0f}, 1.0f)), 0u);
}

TEST(PathMotion, WalksAtAnEvenSpeedThroughItsWayPoints) {
    const std::vector<Vec2> square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const PathMotion closed(square, true);
    EXPECT_FLOAT_EQ(closed.Length(), 8.0f);
    // The outline is 8 long, so a share of 0.125 is 1 unit along the first side and 0.5 is the
    // corner 4 units on.
    EXPECT_EQ(closed.PointAt(0.125f), Vec2(1.0f, 0.0f));
    EXPECT_EQ(closed.PointAt(0.5f), Vec2(2.0f, 2.0f));
    EXPECT_EQ(closed.PointAt(1.0f), Vec2(0.0f, 0.0f));
    EXPECT_EQ(PathMotion(square, false).PointAt(1.0f), Vec2(0.0f, 2.0f));

    const PathMotion curved(square, true, PathMotion::Shape::Curved);
    // The curve bows out between the corners and still passes through them.
    EXPECT_NEAR(curved.PointAt(0.125f).x, 1.0f, 1e-3f);
    // The same as a Catmull-Rom midpoint, (-p0 + 9 p1 + 9 p2 - p3) / 16, with y = 2, 0, 0, 2: -4 /
    // 16.
    EXPECT_NEAR(curved.PointAt(0.125f).y, -0.25f, 1e-3f);
    EXPECT_EQ(curved.PointAt(0.0f), Vec2(0.0f, 0.0f));
    EXPECT_NEAR(curved.PointAt(0.5f).x, 2.0f, 1e-3f);
    EXPECT_NEAR(curved.PointAt(0.5f).y, 2.0f, 1e-3f);

    EXPECT_EQ(PathMotion({}, true).PointAt(0.3f), Vec2());
    EXPECT_EQ(PathMotion({{4, 5}}, true, PathMotion::Shape::Curved).PointAt(0.3f), Vec2(4.0f, 5.0f));
}

TEST(PathMotion, FollowPathLapsAndEndsAfterTheGivenLaps) {
    TweenGame t;
    const PathMotion line({{0, 0}, {4, 0}}, false);
    t.owner.StartRoutine(Tween::FollowPath(&t.node, line, 1.0f, 2));
    t.Run(15);
    EXPECT_NEAR(t.node.transform().position().x, 1.0f, 1e-3f);
    t.Run(60);
    // Frame 75 is a quarter into the second lap. The open path starts over at x = 0; walking back
    // from the end would give 3.
    EXPECT_NEAR(t.node.transform().position().x, 1.0f, 1e-3f);
    t.Run(45);
    EXPECT_EQ(t.node.transform().position(), Vec2(4.0f, 0.0f));
    EXPECT_EQ(t.game.scene().routines().PendingCount(), 0u);
}

}  // namespace
