/*
 * Checks two panels that announce things over the menu, the offer of a newly opened mode and the
 * banner for a special level. Both are reached through their static `Instance` after `Start` has
 * built the whole scene, and are then followed frame by frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/theme_table.h"
#include "panels/mode_unlocked_panel.h"
#include "panels/special_level_panel.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "tests/menu/mode_menu_fixture.h"

namespace {

using ModePanels = ModeMenuFixture;

TEST_F(ModePanels, TheNewModePanelOffersTheModesLevel) {
    Start();
    ModeUnlockedPanel& panel = *ModeUnlockedPanel::Instance;
    panel.Show(GameMode::KillThemAll, 1);
    Run(20);
    EXPECT_EQ(panel.titleText->text, "NEW MODE!");
    // The same theme colour is expected twice, as a hex tag in the description and as the tint of
    // the icon panel.
    const Color color = ThemeTable::Current().ModeColor(GameMode::KillThemAll);
    EXPECT_EQ(panel.descriptionText->text,
              "A new mode is open:\n<color=" + Controller::HexConverter(color.r, color.g, color.b, color.a) +
                  ">KILL THEM ALL</color>");
    EXPECT_EQ(panel.iconPanel->color, color);

    Click("Play New Mode");
    EXPECT_EQ(*scene.flow->selectedLevelData, LevelData(1, GameMode::KillThemAll));
    Run(30);
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(ModePanels, TheSpecialLevelBannerTypesItsTextThenLeaves) {
    Start();
    SpecialLevelPanel& banner = *SpecialLevelPanel::Instance;
    banner.Show(LevelData(16, GameMode::DestroyTheShapes), "SPECIAL LEVEL");
    EXPECT_EQ(banner.text->text, "");
    // The theme colour index is one above the mode's number.
    EXPECT_EQ(banner.panel->color, Controller::GetThemeColor(ToInt(GameMode::DestroyTheShapes) + 1));
    EXPECT_TRUE(game->log().Contains("level:16 DestroyTheShapes"));
    std::set<std::string> steps;
    // The limit of 60 frames, one second, makes a banner that never finishes fail the checks below
    // instead of looping forever.
    for (int frame = 0; frame < 60 && banner.text->text != "SPECIAL LEVEL"; ++frame) {
        Run(1);
        if (!banner.text->text.empty()) {
            steps.insert(banner.text->text);
        }
    }
    // The text has 13 characters: "SPECIAL" gives 7 steps, and "SPECIAL L" up to the full text
    // gives 5 more.
    EXPECT_EQ(steps.size(), 12u) << "the space comes with the L after it";
    EXPECT_FALSE(steps.contains("SPECIAL "));
    EXPECT_TRUE(banner.IsShown());
    Run(90);
    EXPECT_FALSE(banner.IsShown());
}

}  // namespace
