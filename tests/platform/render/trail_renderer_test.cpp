/*
 * Runs a trail renderer inside a real game, frame by frame, and checks which points it records,
 * how long they live and what it draws. The fixture moves the node and steps the game; a test then
 * reads the point count or redraws the trail and inspects its vertices. Expected values follow
 * from 60 frames per second, a lifetime of 0.5 s and a minimum point distance of 0.1, unless a
 * test changes them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/game.h"
#include "platform/render/trail_renderer.h"
#include "tests/platform/render/drawn_frame.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A trail on a node that moves a given step to the right every frame.
struct TrailFixture {
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    Node& node = game.scene().CreateNode("Finger");
    TrailRenderer& trail = node.AddComponent<TrailRenderer>();
    DrawnFrame frame;

    TrailFixture() {
        trail.time = 0.5f;
        trail.minVertexDistance = 0.1f;
    }

    void Move(float stepPerFrame, int frames) {
        for (int index = 0; index < frames; ++index) {
            Transform& placement = node.transform();
            // The node moves before the step, so the trail sees the new position in the same
            // frame.
            placement.SetPosition(placement.position() + Vec2{stepPerFrame, 0.0f});
            game.Step(FRAME);
        }
    }

    float LeftmostDrawnX() {
        // The vertices belong to the last drawing, so the trail must be drawn again before they
        // are read. With nothing drawn the result stays 1e9.
        frame.Of(trail);
        float left = 1e9f;
        for (const RenderVertex& vertex : frame.list.vertices()) {
            left = std::min(left, vertex.position.x);
        }
        return left;
    }
};

TEST(TrailRenderer, KeepsOnlyPointsYoungerThanItsTime) {
    TrailFixture f;
    // 120 frames are 2 s, four lifetimes, so old points have had time to expire.
    f.Move(0.2f, 120);

    // 0.2 per frame for 0.5 s reaches 6 units back; a frame's slack either way.
    const float head = f.node.transform().position().x;
    EXPECT_NEAR(f.LeftmostDrawnX(), head - 6.0f, 0.25f);
    EXPECT_LE(f.trail.pointCount(), 31u);
}

TEST(TrailRenderer, WaitsForTheNodeToMoveFarEnoughBeforeAddingAPoint) {
    TrailFixture f;
    // A lifetime of 10 s keeps age out of the count: 40 frames last only 0.67 s. One point per
    // four steps then gives 40 / 4 = 10.
    f.trail.time = 10.0f;
    f.Move(0.03f, 40);

    // Three steps make 0.09, short of the distance; the fourth reaches it.
    EXPECT_EQ(f.trail.pointCount(), 10u);
}

TEST(TrailRenderer, StartsAtTheNodeWithTheStartWidthAndColour) {
    TrailFixture f;
    f.trail.startWidth = 0.4f;
    f.trail.startColor = {1.0f, 0.5f, 0.0f, 1.0f};
    f.Move(0.2f, 10);

    f.frame.Of(f.trail);

    // Newest first: the first quad starts at the node.
    const Vec2 head = f.node.transform().position();
    EXPECT_NEAR(f.frame.Vertex(0).position.x, head.x, 1e-4f);
    // Vertices 0 and 3 are the two corners of the quad's leading edge, so their distance is the
    // width at the node.
    EXPECT_NEAR(Distance(f.frame.Vertex(0).position, f.frame.Vertex(3).position), 0.4f, 1e-4f);
    EXPECT_EQ(f.frame.Vertex(0).color, f.trail.startColor);
}

TEST(TrailRenderer, NotEmittingAddsNothingAndLetsThePointsFadeAway) {
    TrailFixture f;
    f.Move(0.2f, 10);
    const size_t recorded = f.trail.pointCount();

    f.trail.emitting = false;
    // The oldest point is now about 20 frames or 0.33 s old, short of 0.5 s, so some must remain.
    // After 30 more frames even the newest is past 0.6 s.
    f.Move(0.2f, 10);
    EXPECT_LE(f.trail.pointCount(), recorded);
    EXPECT_GT(f.trail.pointCount(), 0u);

    f.Move(0.2f, 30);
    EXPECT_EQ(f.trail.pointCount(), 0u);
    EXPECT_TRUE(f.frame.Of(f.trail).list.vertices().empty());
}

TEST(TrailRenderer, EmittingAgainStartsAFreshRibbonInsteadOfBridgingTheGap) {
    TrailFixture f;
    f.trail.time = 2.0f;
    f.Move(0.2f, 10);
    f.trail.emitting = false;
    // A frame has to run while emitting is false, or the trail would not see the pause between the
    // two assignments.
    f.game.Step(FRAME);
    f.node.transform().SetPosition({10.0f, 0.0f});
    f.trail.emitting = true;
    f.Move(0.2f, 10);

    f.frame.Of(f.trail);
    for (const RenderVertex& vertex : f.frame.list.vertices()) {
        EXPECT_TRUE(vertex.position.x < 2.5f || vertex.position.x > 9.5f) << vertex.position.x;
    }
}

TEST(TrailRenderer, ClearAndSwitchingOffDropThePoints) {
    TrailFixture f;
    f.Move(0.2f, 10);
    f.trail.Clear();
    EXPECT_EQ(f.trail.pointCount(), 0u);

    f.Move(0.2f, 10);
    f.node.SetActive(false);
    EXPECT_EQ(f.trail.pointCount(), 0u);
}

TEST(TrailRenderer, AgesByUnscaledTimeWhenAsked) {
    for (const bool unscaled : {false, true}) {
        TrailFixture f;
        f.trail.useUnscaledTime = unscaled;
        f.Move(0.2f, 10);
        // With a time scale of 0, scaled time stands still while 60 frames add 1 s of unscaled
        // time. The points therefore outlive their 0.5 s only in the scaled run.
        f.game.clock().SetTimeScale(0.0f);
        f.trail.emitting = false;
        f.Move(0.0f, 60);
        EXPECT_EQ(f.trail.pointCount() == 0u, unscaled) << "unscaled " << unscaled;
    }
}

}  // namespace
