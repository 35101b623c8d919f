#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/game_mode.h"
#include "base/level_data.h"
#include "base/prize_type.h"
#include "platform/core/color.h"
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
// tables are the game's fixed numbers.
class Controller : public ComponentBase<Controller> {
public:
    static constexpr std::array<int, 7> totalLevelList = {160, 160, 160, 48, 32, 32, 30};
    static constexpr std::array<int, 8> modeUnlockLevel = {0, 160, 160, 127, 40, 40, 2, 10};
    // Coins that open a locked mode at once; every mode opens by play for now.
    static constexpr std::array<int, 8> modePrices = {};
    static constexpr int TOTAL_MODE = 8;
    static constexpr int TOTAL_BASIC_MODE = 6;
    static constexpr int TOTAL_EVENT_MODE = 0;
    static constexpr int GIFT_LEVEL_MARK = 40;
    static constexpr float LEVEL_WAIT_TIME = 0.22f;
    static constexpr double dailyWaitTime = 24.0;
    // Delays in minutes of the six re-engagement reminders: 1, 3, 7, 14, 21 and 29 days.
    static constexpr std::array<double, 6> remindPlayTimes = {1440, 4320, 10080, 20160, 30240, 41760};
    static constexpr int versionCode = 1;
    // Seconds of play after which the long-play reminder is due.
    static constexpr int TIME_REMINDER_SECONDS = 3600;

    // Developer switches, off in the shipped game. Per thread, so tests can turn them on in isolation.
    static inline thread_local bool TEST_MODE = false;
    static inline thread_local bool TEST_MODE_HINT = false;

    static inline const std::vector<int> hardestModeUnlockedLevels = {};

    static inline thread_local Controller* Instance = nullptr;

    // Set in the scene.
    std::vector<std::string> moveTheBoxIconSprites;
    Ref<MenuController> menuController;
    Ref<GameController> gameController;
    Ref<MessagePanel> messagePanel;
    Ref<AchievementNotifier> notifier;
    std::vector<Ref<Panel>> panels;
    const PriceData* priceData = nullptr;
    Ref<Node> crownTransform;

    // Kept by the code.
    std::vector<int> tutorialLevelList;
    LevelDataPtr lastSelectedLevelData;
    int currentPlayTime = 0;
    bool didShowTimeReminder = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PrepareMenu(bool first);
    void ActiveGame(LevelDataPtr levelData);
    void PrepareGame(LevelDataPtr levelData);
    void CheckAd(const LevelDataPtr& levelData);
    void HideCrown();

    static void RewardHandler(int amount, PrizeType type);
    static Color GetThemeColor(int type);
    // Icon `index` of the goal icons, wrapped round; none without icons.
    std::optional<std::string> GetIcon(int index) const;
    // The goal icon of level `level`.
    std::optional<std::string> GetGoalIcon(int level) const;
    static std::string HexConverter(float r, float g, float b, float a);
    // Runs `call` once `obj` is switched off (at once when it already is, or is gone).
    static Routine WaitForObjThen(Ref<Node> obj, std::function<void()> call);

    // The catalogue record of level `level` of `mode`.
    static LevelDataPtr LevelRecord(GameMode mode, int level);
    // Level count of `mode`; 0 for a mode without levels (hardest and the event modes).
    static int GetTotalLevel(GameMode mode);
    static int GetVersionCode() { return versionCode; }

    // Gives `mode` at least one open level and marks its level 1 open.
    static void OpenFirstLevel(GameMode mode);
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
