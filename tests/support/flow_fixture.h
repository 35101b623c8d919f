/*
 * Builds a scene in which tests can drive the game flow frame by frame and read back what it asked
 * of panels, menu and services. The recording components append the arguments of each overridden
 * call to a public vector; some then run the base method, while others stop there, so the call has
 * no further effect. FlowFixture creates the nodes, wires the controllers to them by pointer, and
 * leaves stepping to Run. A test usually calls into the controller or flow, runs some time, and
 * then looks at the vectors.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/data_loader.h"
#include "economy/coin_manager.h"
#include "economy/confirm_purchase_panel2.h"
#include "economy/present_box.h"
#include "economy/reward_panel.h"
#include "flow/controller.h"
#include "flow/game_controller.h"
#include "hud/game_ui.h"
#include "hud/hint_manager.h"
#include "interface/back_button.h"
#include "interface/message_panel.h"
#include "level/level_generator.h"
#include "menu/menu_controller.h"
#include "panels/mode_unlocked_panel.h"
#include "panels/special_level_panel.h"
#include "platform/engine/game.h"
#include "services/archivement_panel.h"
#include "services/master_control.h"
#include "services/rate.h"
#include "services/time_reminder_panel.h"
#include "tests/support/every_level_folder.h"
#include "tests/support/recording_services.h"

// Keeps every dialog shown, as its type and texts.
class RecordingMessagePanel : public ComponentBase<RecordingMessagePanel, MessagePanel> {
public:
    struct Shown {
        DialogType type;
        std::vector<std::string> texts;
    };
    std::vector<Shown> shown;
    // The call is noted and then passed on, so the dialog still opens as a plain MessagePanel
    // would open it.
    void ShowDialog(DialogType type, const std::vector<std::string>& texts) override {
        shown.push_back({type, texts});
        MessagePanel::ShowDialog(type, texts);
    }
};

// Keeps every result the flow asks the heads-up panel to show.
class ResultGameUI : public ComponentBase<ResultGameUI, GameUI> {
public:
    struct Result {
        int level, coin, bonus, totalStar;
    };
    std::vector<Result> results;
    // The base method is not called: the entry in results is the whole effect, and nothing on the
    // panel changes through this call.
    void ShowResult(int level, int coin, int bonus, int totalStar) override {
        results.push_back({level, coin, bonus, totalStar});
    }
};

// Keeps the flag of each SetUp in call order. The base SetUp does not run, so tests of the flow do
// not depend on the menu being filled.
class RecordingMenu : public ComponentBase<RecordingMenu, MenuController> {
public:
    std::vector<bool> setUps;
    void SetUp(bool first) override { setUps.push_back(first); }
};

// Keeps the minutes of each reminder and then lets the real panel set itself up with the same
// number.
class RecordingReminder : public ComponentBase<RecordingReminder, TimeReminderPanel> {
public:
    std::vector<int> minutes;
    void SetUp(int played) override {
        minutes.push_back(played);
        TimeReminderPanel::SetUp(played);
    }
};

// Keeps the ids in call order, repeats included. The second argument is dropped and the base is
// not called, so no statistic changes here.
class RecordingAchievements : public ComponentBase<RecordingAchievements, ArchivementPanel> {
public:
    std::vector<int> ids;
    void UpdateStats(int id, bool) override { ids.push_back(id); }
};

// Keeps each banner as one line of text and then shows it as the real panel does.
class RecordingBanner : public ComponentBase<RecordingBanner, SpecialLevelPanel> {
public:
    std::vector<std::string> shown;
    void Show(const LevelData& levelData, const std::string& text) override {
        // Number and text are joined by one space: level 5 with the text "Boss" is noted as "5
        // Boss".
        shown.push_back(std::to_string(levelData.level) + " " + text);
        SpecialLevelPanel::Show(levelData, text);
    }
};

// A headless game scene with the application controller, the game view and every panel the flow opens.
// Levels are read from the test fixtures, so most levels have no template.
struct FlowFixture {
    static constexpr double FRAME = 1.0 / 60.0;

    // Owns the scene that the raw pointers below point into, so none of them may be used once this
    // is reset or the fixture is gone.
    std::unique_ptr<Game> game;
    Controller* controller = nullptr;
    GameController* flow = nullptr;
    LevelGenerator* generator = nullptr;
    RecordingSoundManager* sound = nullptr;
    RecordingMessagePanel* messages = nullptr;
    ResultGameUI* ui = nullptr;
    RecordingMenu* menu = nullptr;
    RecordingReminder* reminder = nullptr;
    RecordingAchievements* achievements = nullptr;
    RecordingBanner* banner = nullptr;
    ModeUnlockedPanel* modePanel = nullptr;
    ConfirmPurchasePanel2* confirm = nullptr;
    RewardPanel* reward = nullptr;
    Rate* rate = nullptr;
    MasterControl* master = nullptr;
    Node* crown = nullptr;

    // No frame is stepped in here, so the pointers assigned between components are all in place
    // before the first Run. Code that runs inside AddComponent itself comes earlier than those
    // assignments and must not count on them.
    explicit FlowFixture(const std::string& profilePath = "") {
        game =
            std::make_unique<Game>(Game::Settings{.profilePath = profilePath, .seed = 3, .captureLog = true});
        Scene& scene = game->scene();
        Node& services = scene.CreateNode("Services");
        services.AddComponent<DataLoader>();
        sound = &services.AddComponent<RecordingSoundManager>();
        achievements = &services.AddComponent<RecordingAchievements>();
        services.AddComponent<CoinManager>();
        services.AddComponent<HintManager>();
        services.AddComponent<BackButton>();
        services.AddComponent<PresentBox>();
        master = &services.AddComponent<MasterControl>();
        menu = &scene.CreateNode("Menu").AddComponent<RecordingMenu>();
        ui = &scene.CreateNode("HUD").AddComponent<ResultGameUI>();
        crown = &scene.CreateNode("Crown");
        // Starts inactive, so a test that finds the crown active knows that something switched it
        // on.
        crown->SetActive(false);
        Node& view = scene.CreateNode("Game View");
        flow = &view.AddComponent<GameController>();
        generator = &scene.CreateNode("Levels", &view).AddComponent<LevelGenerator>();
        // Every catalogue level has a file in this folder. A level without a fixture of its own
        // opens the content of MoveTheBox level 1, so tests should not judge such a level by its
        // blocks.
        generator->levelFolder = EveryLevelFolder();
        flow->levelGenerator = generator;
        flow->ui = ui;
        messages = &AddPanel<RecordingMessagePanel>("Messages");
        reminder = &AddPanel<RecordingReminder>("Time Reminder");
        banner = &AddPanel<RecordingBanner>("Special Level");
        modePanel = &AddPanel<ModeUnlockedPanel>("Mode Unlocked");
        confirm = &AddPanel<ConfirmPurchasePanel2>("Confirm Purchase");
        reward = &AddPanel<RewardPanel>("Reward");
        rate = &AddPanel<Rate>("Rate");
        flow->rate = rate;
        controller = &scene.CreateNode("Controller").AddComponent<Controller>();
        controller->menuController = menu;
        controller->gameController = flow;
        controller->messagePanel = messages;
        controller->crownTransform = crown;
        // The message panel is left out of this list because the controller holds it in a field of
        // its own.
        controller->panels = {reminder, banner, modePanel, confirm, reward, rate};
    }

    // Puts the panel on a new node of its own, created without a parent, and returns the component
    // so the caller can keep its address.
    template <class T>
    T& AddPanel(const std::string& name) {
        return game->scene().CreateNode(name).AddComponent<T>();
    }

    // Steps whole frames, rounded to the nearest: 0.1 s is 6 frames and 0.02 s (1.2 frames) is 1.
    // Without the added 0.5, a quotient falling just under a whole number would lose a frame. Less
    // than half a frame steps nothing.
    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME + 0.5); ++frame) {
            game->Step(FRAME);
        }
    }

    static LevelDataPtr Level(GameMode mode, int level) { return Controller::LevelRecord(mode, level); }
    PreferenceStore& store() { return game->store(); }
};
