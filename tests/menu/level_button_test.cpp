/*
 * Checks what a level button shows for each stored state of its level, and what a click on it
 * does. The first test writes a table of states into the profile before the scene is built, opens
 * the mode once and compares each button with its row. The second clicks buttons and reads the
 * outcome from the fixture: the level being played and the number of lock dialogs the mode card
 * was asked for.
 */
#include "menu/level_button.h"

#include <gtest/gtest.h>

#include <string>

#include "interface/interface_look.h"
#include "menu/button_view_properties.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "tests/menu/level_list_fixture.h"

namespace {

// The three panel colours a button can take. A skipped level takes the finished one.
enum class Face { Locked, Open, Finished };

struct Case {
    const char* name;
    int level;
    // Must be four characters long, because they are read by index; '1' means yes.
    const char* stats;  // unlocked, finished, skipped, fully finished
    int storedStars;
    Face face;
    int stars;
    bool crown;
    const char* status;
};

TEST(LevelButton, ShowsItsLevelsStateFromTheProfile) {
    // Crowns belong to multiples of 16, so 16 and 32 have one and 31 does not. An open, unfinished
    // level hides its crown, as 64 shows, while a locked one keeps it, as 48 shows. Stars follow
    // the stored count except on a fully finished level, which shows 3 even with 1 stored.
    const Case cases[] = {
        {"locked", 40, "0000", 0, Face::Locked, 0, false, ""},
        {"open", 21, "1000", 0, Face::Open, 0, false, ""},
        {"finished with 2 stars", 5, "1100", 2, Face::Finished, 2, false, ""},
        {"fully finished shows 3 whatever is stored", 6, "1101", 1, Face::Finished, 3, false, ""},
        {"skipped", 7, "1010", 0, Face::Finished, 0, false, "Skipped"},
        {"won after a skip", 8, "1110", 2, Face::Finished, 2, false, ""},
        {"crown on 16", 16, "1101", 3, Face::Finished, 3, true, ""},
        {"crown on 32", 32, "1100", 1, Face::Finished, 1, true, ""},
        {"no crown on 31", 31, "1100", 1, Face::Finished, 1, false, ""},
        {"locked 48 keeps its crown", 48, "0000", 0, Face::Locked, 0, true, ""},
        {"open 64 shows no crown", 64, "1000", 0, Face::Open, 0, false, ""},
    };
    // Each row uses a different level, so one profile and one scene serve the whole table.
    LevelListFixture list([&cases] {
        for (const Case& c : cases) {
            const std::string s = c.stats;
            PrefInfo::SetLevelStats(c.level, GameMode::MoveTheBox, s[0] == '1', s[1] == '1', s[2] == '1',
                                    s[3] == '1');
            PrefInfo::SetTotalStar(c.level, GameMode::MoveTheBox, c.storedStars);
        }
    });
    list.Open(GameMode::MoveTheBox);
    const ButtonProperties& look = ButtonViewProperties::Current().Get(GameMode::MoveTheBox);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelButton& button = list.Level(c.level);
        EXPECT_EQ(button.levelText->text, std::to_string(c.level));
        EXPECT_EQ(button.statusText->text, c.status);
        const Color face = c.face == Face::Locked ? look.lockedPanel
                           : c.face == Face::Open ? look.unlockedPanel
                                                  : look.finishedPanel;
        EXPECT_EQ(button.panel->color, face);
        // Counts the star nodes that are switched on; which of them are lit is not checked.
        int shown = 0;
        for (const Ref<Node>& star : button.stars) {
            shown += star->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.stars);
        EXPECT_EQ(button.crow->node().activeSelf(), c.crown);
        if (c.crown) {
            EXPECT_EQ(button.crow->color, c.face == Face::Locked ? look.lockedPanel : Look::WHITE)
                << "a locked crown takes the locked face's colour";
        }
        EXPECT_EQ(button.lockIcon->activeSelf(), c.face == Face::Locked);
    }
}

TEST(LevelButton, AClosedLevelRefusesAndALockedModeOffersItsLock) {
    LevelListFixture list;
    list.Open(GameMode::MoveTheBox);
    // The fixture's total of three open levels is not enough to open level 2, for which this test
    // stores no stats of its own.
    list.ButtonNamed("Level 2").Click();
    EXPECT_EQ(list.Playing(), 0) << "level 2 is not open yet";
    EXPECT_EQ(list.cards[0]->lockDialogs, 0);

    // This mode has no open flag, so even its level 1 goes to the card. The fixture's card counts
    // the request and opens no purchase panel.
    list.Open(GameMode::CollectAllStar);
    list.ButtonNamed("Level 1").Click();
    EXPECT_EQ(list.cards[1]->lockDialogs, 1) << "a locked mode answers with its lock dialog";
    EXPECT_EQ(list.Playing(), 0);

    list.Open(GameMode::MoveTheBox);
    list.ButtonNamed("Level 1").Click();
    EXPECT_EQ(list.Playing(), 1);
    EXPECT_EQ(list.PlayingMode(), GameMode::MoveTheBox);
}

}  // namespace
