/*
 * Builds a complete running game for menu tests and gives them short ways to step it, look up
 * nodes and press buttons. `Start` has to come first, because `game` is null and `scene` is blank
 * until then and the other helpers dereference them. The fixture moves game time on only through
 * `Run`, in steps of a sixtieth of a second, so what a test sees depends on frames counted and not
 * on the machine's speed.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "flow/controller.h"
#include "flow/game_controller.h"
#include "localisation/language_manager.h"
#include "menu/menu_controller.h"
#include "menu/mode_button.h"
#include "menu/mode_button_manager.h"
#include "platform/engine/game.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "profile/pref_info.h"
#include "shell/game_scene.h"
#include "tests/support/every_level_folder.h"
#include "tests/support/temp_dir.h"

// The whole game scene on a profile file, in English, landing in the menu (three open levels of the first
// mode); `Start` takes what the profile should hold beyond that.
class ModeMenuFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void Start(const std::function<void()>& profile = {}) {
        scene = {};
        language.reset();
        // Assignment alone would construct the new game while the old one still lived; the reset
        // keeps the two from overlapping.
        game.reset();
        // The counter goes up first, giving profile1.db, profile2.db and so on, so a second
        // `Start` in one test does not reopen the first one's file.
        game = std::make_unique<Game>(
            Game::Settings{.profilePath = dir.File("profile" + std::to_string(++profiles) + ".db"),
                           .seed = 1,
                           .captureLog = true});
        // Saved before the scene is built, and before `profile` runs, so a test can overwrite the
        // three levels.
        PrefInfo::SetTotalUnlockedLevel(3, GameMode::MoveTheBox);
        if (profile) {
            profile();
        }
        language = std::make_unique<LanguageManager>();
        scene = GameScene::Build(*game, EveryLevelFolder());
        Run(40);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            game->Step(FRAME);
        }
    }

    ModeButtonManager& List() const { return *scene.controller->menuController->modeButtonManager; }
    ModeButton& Card(GameMode mode) const { return *List().listBtn.at(static_cast<size_t>(ToInt(mode))); }
    Node& Named(const std::string& name) const { return *game->scene().Find(name); }

    // Clicks the button of that name the way a script does: it must be shown and take presses.
    void Click(const std::string& name) {
        Button* button = nullptr;
        for (size_t i = 0; button == nullptr && i < game->scene().rootCount(); ++i) {
            button = Button::Find(*game->scene().GetRoot(i), name);
        }
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->node().activeInHierarchy() && button->IsInteractable())
            << name << " is not shown";
        button->Click();
        Run(1);
    }

    // Null while the flow's node is switched off, even if a level is still selected. The pointer
    // is borrowed from the flow controller.
    const LevelData* Playing() const {
        const GameController* flow = scene.flow;
        return flow->node().activeSelf() && flow->selectedLevelData != nullptr ? flow->selectedLevelData.get()
                                                                               : nullptr;
    }

    TempDir dir;
    int profiles = 0;
    std::unique_ptr<Game> game;
    std::unique_ptr<LanguageManager> language;
    GameScene scene;
};
