/*
 * Checks which tutorial and hint a level opens with. Each table case sets up the profile and the
 * map, then compares the whole plan: the mode's tutorial if one is due, the no-cut tutorial and
 * the hint. A further test calls the planner twice, because planning a mode tutorial also marks it
 * as seen in the preferences.
 */
#include <gtest/gtest.h>

#include <functional>

#include "flow/controller.h"
#include "profile/pref_info.h"
#include "tests/level/level_fixture.h"

namespace {

struct PlanCase {
    const char* name;
    int level;
    std::function<void(LevelMap&)> prepare;
    TutorialPlan expected;
    bool loadedFromMenu = false;

    // Lets the test framework print the case's name in a failure message instead of its raw bytes.
    friend void PrintTo(const PlanCase& plan, std::ostream* out) { *out << plan.name; }
};

class Plans : public testing::TestWithParam<PlanCase> {};

TEST_P(Plans, DecideTutorialsAndTheAutomaticHint) {
    LevelFixture f;
    LevelMap& map = f.Start(GameMode::MoveTheBox, 1);
    const int level = GetParam().level;
    // The map is started on level 1 and only its level data is swapped, so the planner sees the
    // level under test without that level being loaded.
    map.levelData = std::make_shared<LevelData>(level, GameMode::MoveTheBox);
    // Starts every case from an unfinished level. It has to run before prepare, because one case
    // overwrites these stats with a finished level.
    PrefInfo::SetLevelStats(level, GameMode::MoveTheBox, true, false, false, false);
    GetParam().prepare(map);
    EXPECT_EQ(map.PlanTutorialAndHint(GetParam().loadedFromMenu), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    LevelMap, Plans,
    testing::Values(PlanCase{"NewLevelWithoutReasonShowsNothing", 1, [](LevelMap&) {}, {}},
                    PlanCase{"TutorialLevelOpensTheModeTutorialAndHint",
                             1,
                             [](LevelMap& map) { map.isTutorial = true; },
                             {GameMode::MoveTheBox, false, true}},
                    PlanCase{"SeenTutorialLevelOnlyShowsTheHint",
                             1,
                             [](LevelMap& map) {
                                 map.isTutorial = true;
                                 // Marks the mode's tutorial as seen, which takes away the
                                 // tutorial but leaves the hint.
                                 PreferenceStore::Current()->SetInt("Tutorial_1_MoveTheBox", 1);
                             },
                             {std::nullopt, false, true}},
                    PlanCase{"LevelThirteenWithAChosenHintOpensTheNoCutTutorial",
                             13,
                             [](LevelMap&) {
                                 PreferenceStore::Current()->SetInt("Tutorial_1_MoveTheBox", 1);
                                 // Index 0 is a real choice of hint, so it must not be mistaken
                                 // for having none.
                                 PrefInfo::SetLevelSingleHint(13, GameMode::MoveTheBox, 0);
                             },
                             {std::nullopt, true, true}},
                    PlanCase{"StrugglingOnAnEarlyLevelOnceTheTutorialIsSeen",
                             5,
                             [](LevelMap& map) {
                                 PreferenceStore::Current()->SetInt("Tutorial_1_MoveTheBox", 1);
                                 // Six plays bring no help once the tutorial has been seen. The
                                 // next case has the same count with the tutorial unseen and gets
                                 // both tutorial and hint.
                                 map.playCount = 6;
                             },
                             {}},
                    PlanCase{"StrugglingBeforeTheTutorialIsSeen",
                             5,
                             [](LevelMap& map) { map.playCount = 6; },
                             {GameMode::MoveTheBox, false, true}},
                    PlanCase{"AFinishedLevelShowsNothing",
                             1,
                             [](LevelMap& map) {
                                 // The tutorial flag alone would open the tutorial and the hint,
                                 // so the empty plan shows that a finished level overrides it.
                                 map.isTutorial = true;
                                 PrefInfo::SetLevelStats(1, GameMode::MoveTheBox, true, true, false, false);
                             },
                             {}}),
    [](const testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

TEST(LevelMap, TutorialsOpenOnceAndTheDeveloperSwitchForcesTheHint) {
    LevelFixture f;
    LevelMap& map = f.Start(GameMode::MoveTheBox, 1);
    map.isTutorial = true;
    PrefInfo::SetLevelStats(1, GameMode::MoveTheBox, true, false, false, false);
    // This call also stores the seen mark, so the same question two lines further down gets a
    // different answer.
    EXPECT_TRUE(map.PlanTutorialAndHint(false).modeTutorial.has_value());
    EXPECT_EQ(PreferenceStore::Current()->GetInt("Tutorial_1_MoveTheBox", 0), 1);
    EXPECT_FALSE(map.PlanTutorialAndHint(false).modeTutorial.has_value());

    // Both ordinary reasons for a hint are switched off, which leaves the developer switch as the
    // only thing that can cause one.
    map.isTutorial = false;
    map.canShowHint = false;
    Controller::TEST_MODE_HINT = true;
    EXPECT_TRUE(map.PlanTutorialAndHint(true).showHint);
    // The switch is static and outlives the test, so it is put back for the tests that follow.
    Controller::TEST_MODE_HINT = false;
}

}  // namespace
