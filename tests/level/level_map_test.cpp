/*
 * Plays fixture levels through LevelFixture and checks a LevelMap from set-up to retry: the themed
 * copy it plays, the appearance pause, the snapshot and rewind, the star rating and the levels the
 * generator refuses. Start sets a level up, Run and Step move the game on, and results are read
 * from the map, the listener and the log. A rewind needs a MakeClone before its ReverseStep.
 * Rewind and retry both change the node in content, while the LevelMap object stays the same.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/theme_table.h"
#include "level/level_map_mode3.h"
#include "level/objects/block.h"
#include "level/objects/collector.h"
#include "platform/render/outline_renderer.h"
#include "platform/slicer/sliceable_body.h"
#include "tests/level/level_fixture.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

namespace {

// Searches the content in play at the time of the call, so call it again after a rewind or retry
// instead of keeping the reference. The name must exist, because the result of Find is
// dereferenced unchecked.
Node& BlockNode(LevelMap& map, const char* name) {
    return *map.content->Find(std::string("Slice-able Objects/") + name);
}

TEST(LevelMap, PlaysAThemedCopyOfItsTemplate) {
    LevelFixture f;
    LevelMap& map = f.Start(GameMode::MoveTheBox, 1);

    EXPECT_EQ(map.node().name, "Level_Move_1");
    EXPECT_EQ(map.GetModeIndex(), 0);
    EXPECT_FALSE(map.tempMap->activeSelf()) << "the template stays hidden";
    EXPECT_EQ(map.content->name, "map0");
    EXPECT_TRUE(map.content->activeInHierarchy());
    EXPECT_EQ(map.dynamicContent->name, "dynamic 0");
    for (const char* group : {"Goal", "Hint", "Dynamic"}) {
        EXPECT_NE(map.node().FindChild(group), nullptr) << group << " belongs to the map";
        EXPECT_EQ(map.content->FindChild(group), nullptr) << group << " is not copied";
    }

    Node& red = BlockNode(map, "Red Block");
    Node& stone = BlockNode(map, "Stone");
    EXPECT_EQ(red.GetComponent<SliceableBody>()->fillColor, ThemeTable::Current().BlockColor(7));
    EXPECT_EQ(stone.GetComponent<SliceableBody>()->fillColor, ThemeTable::Current().BlockColor(1))
        << "Default blocks take the mode's colour";
    EXPECT_EQ(red.GetComponent<SliceableBody>()->slicingLayer, SliceableBody::CUTTABLE_LAYER);
    EXPECT_EQ(stone.GetComponent<SliceableBody>()->slicingLayer, SliceableBody::WHOLE_LAYER);
    EXPECT_FALSE(red.GetComponent<OutlineRenderer>()->enabled());
    EXPECT_TRUE(stone.GetComponent<OutlineRenderer>()->enabled());
    // Set-up adds up the block masses per type, which gives the whole that a colour's collected
    // share is measured against.
    EXPECT_FLOAT_EQ(map.totalMass[BlockType::Red], 2.0f);
    EXPECT_FLOAT_EQ(map.totalMass[BlockType::Default], 4.0f);
}

TEST(LevelMap, BodiesStandStillDuringTheAppearancePause) {
    LevelFixture f;
    LevelMap& map = f.Start(GameMode::MoveTheBox, 1);
    Node& red = BlockNode(map, "Red Block");
    const float startY = red.transform().position().y;

    // The pause lasts about a quarter of a second. At 0.2 s nothing has moved; by 0.5 s the block
    // has fallen for roughly 0.25 s, about 0.3 units, well past the 0.05 asked for.
    f.Run(0.2);
    EXPECT_FLOAT_EQ(red.transform().position().y, startY);
    f.Run(0.3);
    EXPECT_LT(red.transform().position().y, startY - 0.05f);
    EXPECT_TRUE(f.game.log().Contains("TIME SCALE =1"));
}

TEST(LevelMap, RewindPutsBackPlacementMotionCutsAndProgress) {
    LevelFixture f;
    // The cast is unchecked and holds only while this fixture level carries a LevelMap_Mode3,
    // through which the star box count is reached.
    auto& map = static_cast<LevelMap_Mode3&>(f.Start(GameMode::MoveTheBox, 1));
    f.Run(0.5);
    map.currentTotalStarBox = 1;
    map.DoSlice();
    map.DoSlice();
    map.MakeClone();
    auto* liveBody = BlockNode(map, "Red Block").GetComponent<Rigidbody2D>();
    // Position and velocity are copied out as values, since the rewind replaces the content that
    // this body belongs to.
    const Vec2 snapshotPosition = liveBody->position();
    const Vec2 snapshotVelocity = liveBody->velocity();
    ASSERT_LT(snapshotVelocity.y, -0.5f) << "the block is falling when the snapshot is taken";
    // The snapshot holds 2 cuts and 1 box. Going on to 3 cuts and 0 boxes makes both counts
    // differ, so the checks below pass only if the rewind restored them.
    map.DoSlice();
    map.currentTotalStarBox = 0;
    f.Run(0.3);

    ASSERT_TRUE(map.CanReverse());
    ASSERT_TRUE(map.ReverseStep());
    EXPECT_EQ(map.content->name, "REVERSE MAP ");
    EXPECT_EQ(map.currentTotalSlice, 2);
    EXPECT_EQ(map.currentTotalStarBox, 1);
    f.Run(0.2);
    auto* restored = BlockNode(map, "Red Block").GetComponent<Rigidbody2D>();
    EXPECT_NEAR(restored->position().x, snapshotPosition.x, 1e-4f);
    EXPECT_NEAR(restored->position().y, snapshotPosition.y, 1e-4f) << "still during the appearance pause";
    // The pause has just ended here, so gravity has acted for a few hundredths of a second at
    // most, which the tolerance of 0.3 covers.
    f.Run(0.05);
    EXPECT_NEAR(restored->velocity().y, snapshotVelocity.y, 0.3f) << "then the motion resumes";

    // Kept to show that a refused rewind leaves the very same node in play.
    Node* content = map.content.Get();
    EXPECT_FALSE(map.ReverseStep()) << "only one cut can be undone";
    EXPECT_EQ(map.content.Get(), content);
    EXPECT_EQ(map.currentTotalSlice, 2);
}

TEST(LevelMap, RetryStartsAfresh) {
    LevelFixture f;
    auto& map = static_cast<LevelMap_Mode3&>(f.Start(GameMode::MoveTheBox, 1));
    EXPECT_TRUE(map.content->Find("Static/Welcome label")->activeSelf()) << "labels show on the first play";
    f.Run(0.3);
    map.DoSlice();
    map.MakeClone();
    map.currentTotalStarBox = 1;
    // A Ref tests false once its node is destroyed, so these two can be asked after the retry,
    // when plain pointers would dangle.
    Ref<Node> oldContent = map.content;
    Ref<Node> oldSnapshot = map.cloneMap;

    // Sets up the same LevelMap again, which is why map stays usable below. The content name ends
    // in the number of earlier plays: map0 at first, map1 now.
    f.Start(GameMode::MoveTheBox, 1);
    f.game.Step(LevelFixture::FRAME);
    EXPECT_FALSE(oldContent);
    EXPECT_FALSE(oldSnapshot);
    EXPECT_FALSE(map.CanReverse());
    EXPECT_EQ(map.currentTotalSlice, 0);
    EXPECT_EQ(map.currentTotalStarBox, 0);
    EXPECT_EQ(map.content->name, "map1");
    EXPECT_FALSE(map.content->Find("Static/Welcome label")->activeSelf()) << "and only then";
    EXPECT_EQ(map.playCount, 2);
}

TEST(LevelMap, StarsAgainstPar) {
    // With a par of 2, up to 2 cuts earn three stars, 3 cuts earn two, and from 4 on one star
    // remains, even at 9.
    const std::vector<std::pair<int, int>> cutsToStars = {{0, 3}, {1, 3}, {2, 3}, {3, 2}, {4, 1}, {9, 1}};
    for (const auto& [cuts, stars] : cutsToStars) {
        EXPECT_EQ(LevelMap::RateStars(cuts, 2), stars) << cuts << " cuts";
    }
}

TEST(LevelMap, FinishReportsOnce) {
    LevelFixture f;
    LevelMap& map = f.Start(GameMode::MoveTheBox, 1);
    map.DoSlice();
    map.DoSlice();
    // The third cut is one over this level's par of 2, hence two stars. A second Finish must add
    // neither a report nor stars.
    map.DoSlice();
    map.Finish();
    map.Finish();
    EXPECT_EQ(f.listener.stars, (std::vector<int>{2}));
    EXPECT_EQ(map.totalEarnedStar, 2);
}

TEST(LevelMap, CutLimitStopsCountingAtPar) {
    LevelFixture f;
    LevelMap& map = f.Start(GameMode::MoveTheBox, 1);
    // Without this flag a third cut counts, as the two stars in FinishReportsOnce show. With it,
    // DoSlice leaves the count at par.
    map.sliceLimit = true;
    map.DoSlice();
    EXPECT_TRUE(map.CanSlice());
    map.DoSlice();
    EXPECT_FALSE(map.CanSlice());
    map.DoSlice();
    EXPECT_EQ(map.currentTotalSlice, 2);
}

TEST(LevelMap, ModeIndexFromTheMapName) {
    // The index comes from a word inside the name. StarDestroy gives 2 and not the 1 of MoveStar,
    // so Destroy goes before Star, and a name with no mode word, such as Level 12, falls back to
    // 0.
    const std::vector<std::pair<std::string, int>> names = {
        {"Level_Rescue_3", 4}, {"StarDestroy", 2}, {"MoveStar", 1}, {"Level 12", 0}, {"KILL", 3}};
    for (const auto& [name, index] : names) {
        EXPECT_EQ(LevelMap::ModeIndexFromName(name), index) << name;
    }
}

TEST(LevelGenerator, AMissingOrBrokenLevelIsReportedNotPlayed) {
    LevelFixture f;
    EXPECT_FALSE(f.generator.SetUp(&f.listener, std::make_shared<LevelData>(99, GameMode::MoveTheBox)));
    EXPECT_TRUE(f.game.log().Contains("Level MoveTheBox 99 is not available"));
    EXPECT_FALSE(f.generator.selectedLevelMap);
}

// What would stop the game inside the physics, or leave a block that no swipe cuts, never reaches play.
TEST(LevelGenerator, ALevelBeyondTheLimitsIsReportedNotPlayed) {
    // Each case pairs a collider, spliced into the block of an otherwise small level, with the
    // text that the log must then contain.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"component": "BoxCollider2D", "offset": [10000, 0]})", "BoxCollider2D.offset: must lie within"},
        {R"({"component": "CircleCollider2D", "radius": 0.5})",
         "Block.isCutable: only box and polygon colliders can be cut, not this block's CircleCollider2D"},
    };
    for (const auto& [component, problem] : cases) {
        SCOPED_TRACE(problem);
        TempDir dir;
        // The level refers to the prefab Block, so the fixture prefabs are copied in beside the
        // temporary levels folder.
        std::filesystem::copy(std::string(KERFEL_TEST_FIXTURES) + "/prefabs", dir.path() / "prefabs");
        std::filesystem::create_directories(dir.path() / "levels" / "MoveTheBox");
        TempDir::Write(
            dir.File("levels/MoveTheBox/1.json"),
            R"({"name": "L", "components": [{"component": "LevelMap_Mode3"}], "children": [{"name": "Map",
                           "children": [{"name": "Slice-able Objects", "children": [{"prefab": "Block",
                           "name": "B", "components": [)" +
                component + R"(]}]}, {"name": "StarBox"}]}]})");
        // Declared after dir and so destroyed before it: the temporary folder object outlives the
        // generator that reads from it.
        LevelFixture f;
        f.generator.levelFolder = dir.path() / "levels";
        EXPECT_FALSE(f.generator.SetUp(&f.listener, std::make_shared<LevelData>(1, GameMode::MoveTheBox)));
        EXPECT_TRUE(f.game.log().Contains("Level MoveTheBox 1 is not available"));
        EXPECT_TRUE(f.game.log().Contains(problem));
        // A refused level must leave the game able to go on stepping.
        f.Run(0.1);
    }
}

}  // namespace

namespace {

TEST(LevelMap, LeavingDuringTheAppearancePauseRestartsTheClock) {
    LevelFixture f;
    f.Start(GameMode::MoveTheBox, 1);
    f.Run(0.1);
    // Makes sure the clock really is stopped, as otherwise the check after Clean would pass
    // without Clean doing anything.
    ASSERT_EQ(f.game.clock().timeScale(), 0.0f);
    f.generator.Clean();
    EXPECT_EQ(f.game.clock().timeScale(), 1.0f);
}

}  // namespace

namespace {

TEST(LevelMap, BoxAndRescueSoundsPlayOncePerSetUp) {
    LevelFixture f;
    auto& sounds = f.root.AddComponent<RecordingSoundManager>();
    LevelMap& map = f.Start(GameMode::MoveTheBox, 1);
    for (int i = 0; i < 3; ++i) {
        map.BoxSoundFX(SFX::neonBuzz);
        map.PlayRescueSFX(SFX::cageOpen);
    }
    EXPECT_EQ(sounds.Count(SFX::neonBuzz), 1);
    EXPECT_EQ(sounds.Count(SFX::cageOpen), 1);
    // Repeats add no request, so the last one recorded is the first cageOpen, and 0.3 is its
    // volume.
    EXPECT_FLOAT_EQ(sounds.requests.back().volume, 0.3f);
    f.Start(GameMode::MoveTheBox, 1);
    map.PlayRescueSFX(SFX::cageOpen);
    EXPECT_EQ(sounds.Count(SFX::cageOpen), 2) << "a retry hears it again";
}

}  // namespace

namespace {

TEST(LevelMap, RewindPutsBackWhatTheCollectorHadTakenIn) {
    LevelFixture f;
    auto& collector = f.root.AddComponent<Collector>();
    LevelMap& map = f.Start(GameMode::MoveTheBox, 1);
    f.Run(0.3);
    // The collector's masses belong to the snapshot too: 80 is what MakeClone must record, and 190
    // is the later value that ReverseStep must drop. If 190 stayed, repeating the cut would add
    // the same 110 again and give 300.
    collector.totalMass[BlockType::Red] = 80.0f;
    map.DoSlice();
    map.MakeClone();
    collector.totalMass[BlockType::Red] = 190.0f;
    ASSERT_TRUE(map.ReverseStep());
    EXPECT_FLOAT_EQ(collector.totalMass[BlockType::Red], 80.0f)
        << "otherwise the same cut after a rewind counts the fallen mass twice";
}

}  // namespace
