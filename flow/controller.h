#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/game_mode.h"
#include "base/game_tables.h"
#include "base/i_app_controller.h"
#include "base/level_data.h"
#include "base/prize_type.h"
#include "base/singleton_component.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

class AchievementNotifier;
class GameController;
class MenuController;
class MessagePanel;
class Panel;
class PriceData;

// The application controller: decides at start-up between the menu and a level, switches between the
// menu and the game view, prepares each level, counts play time and hands out rewards. Its static
// tables are the game's fixed numbers (GameTables).
class Controller : public ComponentBase<Controller, SingletonComponent<Controller>>,
                   public GameTables,
                   public IAppController {
public:
    // The controller itself; IAppController::Instance is the same object seen by the layers below.
    using SingletonComponent<Controller>::Instance;
    using SingletonComponent<Controller>::Required;

    // Set in the scene.
    std::vector<std::string> moveTheBoxIconSprites;
    Ref<MenuController> menuController;
    Ref<GameController> gameController;
    Ref<MessagePanel> messagePanel;
    Ref<AchievementNotifier> notifier;
    std::vector<Ref<Panel>> panels;
    Ref<Node> crownTransform;

    // Kept by the code.
    LevelDataPtr lastSelectedLevelData;
    bool didShowTimeReminder = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PrepareMenu(bool first);
    void ActiveGame(LevelDataPtr levelData) override;
    void PrepareGame(LevelDataPtr levelData);
    void CheckAd(const LevelDataPtr& levelData);
    void HideCrown();

    static void RewardHandler(int amount, PrizeType type);
    // Icon `index` of the goal icons, wrapped round; none without icons.
    std::optional<std::string> GetIcon(int index) const;
    // The goal icon of level `level`.
    std::optional<std::string> GetGoalIcon(int level) const;
    // Runs `call` once `obj` is switched off (at once when it already is, or is gone).
    static Routine WaitForObjThen(Ref<Node> obj, std::function<void()> call);

    // The first launch after an update marks every mode that has open levels as open; later launches
    // change nothing.
    static void CheckModeUnlock();
    // The install's deep link: a link naming a mode makes it the default mode, and the rescue and kill
    // links open that mode's first level as a free demonstration. `url` is the link's address, if any.
    static void AppLinkCallback(const std::string& answer, const std::optional<std::string>& url);

private:
    Routine DelayedStart();
    Routine PlayTimeCounter();
    Routine ShowCrownLater();
    Routine LevelLog(int level, GameMode mode);
    void OfferDailyGift();
    LevelDataPtr StartLevel() const;
    void SetCrown(bool shown);

    RoutineId crownRoutine_ = 0;
};
