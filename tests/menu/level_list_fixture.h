#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/data_loader.h"
#include "flow/controller.h"
#include "flow/game_controller.h"
#include "menu/level_button.h"
#include "menu/level_button_manager.h"
#include "menu/lock_panel.h"
#include "menu/mode_button.h"
#include "menu/mode_button_manager.h"
#include "platform/engine/game.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "profile/pref_info.h"
#include "shell/game_scene.h"
#include "tests/support/every_level_folder.h"
#include "tests/support/temp_dir.h"

// A mode card that counts the mode-lock dialogs it is asked for.
class CountingModeButton : public ComponentBase<CountingModeButton, ModeButton> {
public:
    int lockDialogs = 0;
    void ShowConfirmPurchasePanel() override { ++lockDialogs; }
};

// A mode list that counts being shown again and cleaned.
class CountingModeList : public ComponentBase<CountingModeList, ModeButtonManager> {
public:
    int shown = 0;
    int cleaned = 0;
    void Show() override { ++shown; }
    void Clean() override { ++cleaned; }
};

// The whole game scene on a profile in a temporary file, started into the menu, with six mode cards made
// from the profile the way the mode list makes them.
struct LevelListFixture {
    static constexpr double FRAME = 1.0 / 60.0;

    TempDir folder;
    Game game{Game::Settings{.profilePath = folder.File("profile.db"), .seed = 1, .captureLog = true}};
    GameScene scene;
    LevelButtonManager* levels = nullptr;
    CountingModeList* modes = nullptr;
    std::vector<CountingModeButton*> cards;

    // `profile` writes the player's progress before the game starts.
    explicit LevelListFixture(const std::function<void()>& profile = {}) {
        PrefInfo::SetTotalUnlockedLevel(3, GameMode::MoveTheBox);
        if (profile) {
            profile();
        }
        scene = GameScene::Build(game, EveryLevelFolder());
        Run(0.5);
        for (size_t i = 0; levels == nullptr && i < game.scene().rootCount(); ++i) {
            levels = game.scene().GetRoot(i)->GetComponentInChildren<LevelButtonManager>(true);
        }
        Node& holder = game.scene().CreateNode("Mode Cards");
        modes = &holder.AddComponent<CountingModeList>();
        const std::vector<Data>& catalogue = DataLoader::Instance->Load();
        for (int mode = 0; mode < Controller::TOTAL_BASIC_MODE; ++mode) {
            auto& card = game.scene().CreateNode("Card", &holder).AddComponent<CountingModeButton>();
            card.mode = static_cast<GameMode>(mode);
            card.data = catalogue[static_cast<size_t>(mode)];
            cards.push_back(&card);
            modes->listBtn.emplace_back(&card);
        }
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i]->previous = i > 0 ? cards[i - 1] : nullptr;
            cards[i]->next = i + 1 < cards.size() ? cards[i + 1] : nullptr;
        }
        levels->modeButtonManager = modes;
    }

    // Reads each card's lock and current level from the profile.
    void RefreshCards() {
        for (CountingModeButton* card : cards) {
            const int open =
                std::min(PrefInfo::GetTotalUnlockedLevel(card->mode), Controller::GetTotalLevel(card->mode));
            card->isLocked = !(open > 0 && PrefInfo::GetModeUnlock(card->mode));
            card->currentLevel = card->isLocked ? nullptr : card->data.Get(open);
        }
    }

    void Open(GameMode mode, bool first = false) {
        RefreshCards();
        levels->Show(first);
        levels->SetUp(*cards[static_cast<size_t>(ToInt(mode))]);
        Step();
    }

    Button& ButtonNamed(const std::string& name) { return *Button::Find(levels->node(), name); }
    LevelButton& Level(int level) { return *levels->GetButton(level - 1); }
    LockPanel& Lock(int chapter) { return *levels->lockPanels[static_cast<size_t>(chapter)]; }
    // The level the game view plays; 0 before any.
    int Playing() const {
        const LevelDataPtr& playing = scene.flow->selectedLevelData;
        return playing != nullptr ? playing->level : 0;
    }
    GameMode PlayingMode() const { return scene.flow->selectedLevelData->mode; }

    // The chapters (from 0) whose buttons are shown.
    std::vector<int> LiveChapters() const {
        std::vector<int> live;
        for (size_t c = 0; c < levels->chapters.size(); ++c) {
            if (levels->chapters[c].front()->node().activeSelf()) {
                live.push_back(static_cast<int>(c));
            }
        }
        return live;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            game.Step(FRAME);
        }
    }
    void Run(double seconds) { Step(static_cast<int>(seconds / FRAME + 0.5)); }
};
