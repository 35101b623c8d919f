/*
 * Checks the level catalogue: how many levels each mode has, the linked records that the loader
 * builds, and the arithmetic that sorts levels into chapters. The records come from a loader in a
 * bare scene, without a game around it, and the lists are picked by fixed position. Level numbers
 * start at 1.
 */
#include <gtest/gtest.h>

#include "base/chapters.h"
#include "base/data_loader.h"
#include "flow/controller.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

// The order of the members matters: the scene needs the clock, the loader lives in the scene, and
// lists refers to what the loader returns.
struct Catalogue {
    Clock clock;
    Scene scene{clock};
    DataLoader& loader = scene.CreateNode("Data").AddComponent<DataLoader>();
    const std::vector<Data>& lists = loader.Load();
};

TEST(Controller, LevelCountsPerMode) {
    // Besides modes without levels, the table holds the value 42, which is no member of the enum
    // and must count as zero.
    const std::vector<std::pair<GameMode, int>> counts = {
        {GameMode::MoveTheBox, 160}, {GameMode::KillThemAll, 48},   {GameMode::HelpStickman, 32},
        {GameMode::TimeLimit, 32},   {GameMode::challenge, 30},     {GameMode::hardest, 0},
        {GameMode::easter, 0},       {static_cast<GameMode>(42), 0}};
    for (const auto& [mode, count] : counts) {
        EXPECT_EQ(Controller::GetTotalLevel(mode), count) << ToString(mode);
    }
}

TEST(GameMode, MemberNamesRoundTrip) {
    // Walks the numeric values, so the enum has to stay contiguous from 0 up to GAME_MODE_COUNT.
    for (int value = 0; value < GAME_MODE_COUNT; ++value) {
        const auto mode = static_cast<GameMode>(value);
        EXPECT_EQ(ParseGameMode(ToString(mode)), mode);
    }
    EXPECT_EQ(ToString(GameMode::KillThemAll), "KillThemAll");
    EXPECT_EQ(ParseGameMode("killthemall"), std::nullopt) << "names are case-sensitive";
}

TEST(DataLoader, BuildsTheCatalogueWhenCreated) {
    Catalogue catalogue;
    EXPECT_EQ(DataLoader::Instance, &catalogue.loader);
    ASSERT_EQ(catalogue.loader.loadedData.size(), 8u);
    // Compares addresses, so a second Load must return the same lists and not an equal copy.
    EXPECT_EQ(&catalogue.loader.Load(), &catalogue.loader.Load()) << "built once";
    EXPECT_EQ(catalogue.lists[6].Count(), 30);
    EXPECT_EQ(catalogue.lists[7].Count(), 0) << "hardest has an empty list";

    catalogue.scene.Destroy(catalogue.loader.node());
    // Destroy only queues the node; flushing removes it, and the loader then clears Instance.
    catalogue.scene.FlushDestroys();
    EXPECT_EQ(DataLoader::Instance, nullptr);
}

TEST(Data, RecordsLinkToTheirSuccessor) {
    Catalogue catalogue;
    const Data& first = catalogue.lists[0];
    EXPECT_EQ(first.Get(160)->next, nullptr);
    EXPECT_EQ(first.Get(159)->next, first.Get(160)) << "the same record, not a copy";

    int walked = 0;
    // Follows the links from level 1 until next is null. Counting along proves that no level is
    // missing, repeated or out of order.
    for (LevelDataPtr level = first.Get(1); level != nullptr; level = level->next) {
        EXPECT_EQ(level->level, ++walked);
        EXPECT_EQ(level->mode, GameMode::MoveTheBox);
    }
    EXPECT_EQ(walked, 160);
}

TEST(Data, LevelsPastTheEndGiveTheLastRecord) {
    Catalogue catalogue;
    // This list ends at level 48, so a request for 500 is held to that record. An empty list has
    // no last record and gives null.
    const LevelDataPtr last = catalogue.lists[3].Get(500);
    EXPECT_EQ(last->level, 48);
    EXPECT_EQ(last->mode, GameMode::KillThemAll);
    EXPECT_EQ(catalogue.lists[7].Get(1), nullptr);
}

TEST(LevelData, EqualityIgnoresTheLink) {
    Catalogue catalogue;
    // A record made by hand has no successor, while level 5 in the list has one, yet the two are
    // equal because level and mode match.
    const LevelData loose(5, GameMode::CollectAllStar);
    EXPECT_TRUE(loose.Equals(*catalogue.lists[1].Get(5)));
    EXPECT_NE(catalogue.lists[1].Get(5)->next, nullptr);
    EXPECT_FALSE(loose.Equals(LevelData(5, GameMode::MoveTheBox)));
}

// The two chapter numberings differ: level 32 closes star chapter 2 but still belongs to open-flag
// chapter 1, and level 33 begins both star chapter 3 and open-flag chapter 2.
TEST(Chapters, Arithmetic) {
    EXPECT_TRUE(Chapters::IsSpecialLevel(32));
    EXPECT_FALSE(Chapters::IsSpecialLevel(33));
    EXPECT_FALSE(Chapters::IsSpecialLevel(0)) << "level 0 stands for no level";
    EXPECT_EQ(Chapters::StarChapterOf(32), 2);
    EXPECT_EQ(Chapters::StarChapterOf(33), 3);
    EXPECT_EQ(Chapters::OpenFlagChapterOf(32), 1);
    EXPECT_EQ(Chapters::OpenFlagAfterSpecialLevel(32), 2);
    EXPECT_EQ(Chapters::FirstLevelOfOpenFlagChapter(2), 33);
    EXPECT_EQ(Chapters::LastLevelOfStarChapter(2), 32);
}

}  // namespace
