/*
 * Plays small fixture levels from start to win, with physics, slicer, goal objects and rule
 * working together. A cut or plain gravity lets something fall into a zone, collector or star,
 * which tells the level's rule, and the rule reports the stars to the listener. CutThePlank only
 * cuts and takes the snapshot; the tests count the cut with DoSlice themselves.
 */
#include <gtest/gtest.h>

#include "level/level_map_mode2.h"
#include "level/objects/block.h"
#include "level/objects/collector.h"
#include "level/objects/deliver_zone.h"
#include "level/objects/ground.h"
#include "level/objects/star.h"
#include "level/objects/star_box.h"
#include "platform/physics/box_collider2d.h"
#include "platform/slicer/piece_mesh.h"
#include "platform/slicer/polygon_slicer.h"
#include "tests/level/level_fixture.h"
#include "tests/support/recording_services.h"

namespace {

// The fixture levels of this file are number 44 of their modes.
constexpr int LEVEL = 44;

// Looked up anew on each call, because a rewind puts another box into play.
StarBox& BoxOf(LevelMap& map) {
    return *map.content->Find("StarBox/Box")->GetComponent<StarBox>();
}

// Cuts the plank of the level in play straight down through its middle, snapshot first as a swipe does.
size_t CutThePlank(LevelFixture& f, LevelMap& map, float top) {
    PolygonSlicer slicer(f.game.scene());
    // The cut runs straight down at x = 0.02, from 0.3 above top to 0.8 below it: for 3.2, from
    // 3.5 to 2.4. The callback takes the snapshot, and only bodies on layer 1 are cut.
    const auto cuts = slicer.CutAll(
        {0.02f, top + 0.3f}, {0.02f, top - 0.8f}, PolygonSlicer::LayerBit(1),
        [&map](Node&) { map.MakeClone(); }, nullptr);
    return cuts.size();
}

TEST(GoalLevels, ABoxDroppedIntoItsZoneByACutWinsTheBoxLevel) {
    LevelFixture f;
    auto& effects = f.root.AddComponent<RecordingEffectManager>();
    LevelMap& map = f.Start(GameMode::MoveTheBox, LEVEL);
    // Zones hang under the map's own node, not under the copied content, so the search starts
    // there.
    DeliverZone& zone = *map.node().Find("Goal/Zone")->GetComponent<DeliverZone>();
    StarBox& box = BoxOf(map);
    EXPECT_TRUE(zone.isActive);
    EXPECT_TRUE(zone.bc->isTrigger());
    EXPECT_EQ(box.selectedLevelMap.Get(), &map);

    f.Run(1.0);
    EXPECT_FALSE(box.isStay) << "the plank holds the box";
    EXPECT_FALSE(map.content->Find("Ground")->GetComponent<PieceMesh>()->mesh.indices.empty());
    ASSERT_EQ(CutThePlank(f, map, 3.2f), 1u);
    map.DoSlice();
    // Waits at most 120 frames, so a box that misses its zone fails the check below instead of
    // looping forever.
    for (int frame = 0; frame < 120 && !box.isStay; ++frame) {
        f.game.Step(LevelFixture::FRAME);
    }
    ASSERT_TRUE(box.isStay) << "the box falls into its zone";
    // The zone is given one more frame to take up the box that has just come to stay.
    f.game.Step(LevelFixture::FRAME);
    EXPECT_EQ(zone.starBox.Get(), &box);
    EXPECT_EQ(zone.scrollSpeed, DeliverZone::PULSE_SCROLL);

    f.Run(1.1);
    EXPECT_TRUE(box.isDestroyed);
    EXPECT_TRUE(f.listener.stars.empty()) << "the rule counts the box 1.3 s after its pop";
    // 1.4 s covers the 1.3 s delay. One cut still earns the full three stars.
    f.Run(1.4);
    EXPECT_EQ(f.listener.stars, (std::vector<int>{3}));
    EXPECT_EQ(f.ui.lines.back(), "1/1");
    EXPECT_FALSE(zone.starBox) << "the zone rests again";
    int coins = 0;
    for (const auto& shown : effects.shown) {
        coins += shown.type == EffectType::Coin2 ? 1 : 0;
    }
    EXPECT_EQ(coins, 1) << "the box showed its arrival once";
}

TEST(GoalLevels, ARewoundBoxResumesItsFallAndIsStillDelivered) {
    LevelFixture f;
    LevelMap& map = f.Start(GameMode::MoveTheBox, LEVEL);
    f.Run(1.0);
    ASSERT_EQ(CutThePlank(f, map, 3.2f), 1u);
    map.DoSlice();
    f.Run(0.35);
    // Taken as a number before the snapshot, to compare with both the snapshot box and the
    // restored one.
    const float falling = BoxOf(map).body->velocity().y;
    ASSERT_LT(falling, -1.0f);
    map.MakeClone();
    StarBox& snapshotBox = *map.cloneMap->Find("StarBox/Box")->GetComponent<StarBox>();
    // The snapshot keeps the velocity in a field of the box, from which the fall can be resumed.
    EXPECT_NEAR(snapshotBox.initVelocity.y, falling, 1e-4f);

    ASSERT_TRUE(map.ReverseStep());
    StarBox& restored = BoxOf(map);
    f.Run(0.3);
    // Of the 0.3 s about 0.24 pass in the pause, which leaves 0.06 s of gravity on top of the old
    // speed, some 0.6 units per second.
    EXPECT_NEAR(restored.body->velocity().y, falling - 9.81f * 0.06f, 0.4f)
        << "the fall goes on after the pause";
    EXPECT_EQ(restored.node().GetChild(0)->transform().localScale(), (Vec2{1.0f, 1.0f})) << "no appearance";
    f.Run(3.5);
    EXPECT_EQ(f.listener.stars.size(), 1u);
}

TEST(GoalLevels, TheCollectorsShareOfTheCutPlankWinsTheDestroyLevel) {
    LevelFixture f;
    Node& collectorNode = f.game.scene().CreateNode("Collector");
    collectorNode.transform().SetLocalPosition({0.0f, -6.0f});
    // All four areas start out as the same wide strip; setting up the level then moves the one at
    // index 3, as checked below.
    for (int area = 0; area < 4; ++area) {
        auto& box = collectorNode.AddComponent<BoxCollider2D>();
        box.SetSize({30.0f, 1.0f});
        box.SetIsTrigger(true);
    }
    // Present before Start, which links it to the map.
    Collector& collector = collectorNode.AddComponent<Collector>();
    auto& map = static_cast<LevelMap_Mode2&>(f.Start(GameMode::DestroyTheShapes, LEVEL));
    EXPECT_EQ(collector.selectedLevelMap.Get(), &map);
    EXPECT_EQ(collector.bc[3]->offset(), (Vec2{0.0f, 0.6f}));
    Node& blue = *map.content->Find("Slice-able Objects/Blue Block");

    f.Run(1.0);
    EXPECT_TRUE(f.listener.stars.empty()) << "the plank rests on its ledge";
    ASSERT_EQ(CutThePlank(f, map, 1.2f), 1u);
    map.DoSlice();
    f.Run(2.5);

    EXPECT_EQ(f.listener.stars, (std::vector<int>{3}));
    EXPECT_EQ(map.currentTotalMass, 100.0f);
    EXPECT_TRUE(map.isWon);
    EXPECT_TRUE(blue.activeSelf()) << "a block of another colour stays";
    // The blue block fell in as well and its mass of 2 is recorded as 200, but it adds nothing to
    // the red goal.
    EXPECT_FLOAT_EQ(collector.totalMass[BlockType::Blue], 200.0f);
    // The argument true includes inactive nodes, so hidden pieces are visited along with any that
    // still show.
    for (Block* piece : map.content->Find("Slice-able Objects")->GetComponentsInChildren<Block>(true)) {
        if (piece->type == BlockType::Red) {
            EXPECT_FALSE(piece->node().activeSelf()) << piece->node().name;
        }
    }
}

TEST(GoalLevels, ABlockFallingThroughItsStarWinsTheStarLevel) {
    LevelFixture f;
    LevelMap& map = f.Start(GameMode::CollectAllStar, LEVEL);
    Star& red = *map.content->Find("StarHolder/Red Star")->GetComponent<Star>();
    Star& plain = *map.content->Find("StarHolder/Mode Star")->GetComponent<Star>();
    // The star with a colour uses the picture of that colour.
    EXPECT_EQ(red.sprite, "red");
    EXPECT_EQ(plain.sprite, "yellow") << "the star mode's picture";

    f.Run(1.0);
    EXPECT_TRUE(red.isActivated);
    EXPECT_FALSE(plain.isActivated);
    f.Run(0.5);
    // The block falls by itself, and a win without a cut earns three stars.
    EXPECT_EQ(f.listener.stars, (std::vector<int>{3}));
}

}  // namespace
