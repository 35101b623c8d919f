#pragma once

#include <string>

#include "base/i_cleanable.h"
#include "base/i_on_back.h"
#include "base/singleton_component.h"
#include "platform/render/render_device.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"
#include "platform/time/date_time.h"
#include "platform/time/routine.h"

class Animator;
class UIImage;
class Exit;
class ModeButtonManager;
class Settings;
class UpgradePanel;

// The menu root: the mode list or the level list of the current mode, the statistics, the gift bar and
// the daily buttons. Labels keep what they show and objects are shown as node activity until the interface
// draws them.
class MenuController : public ComponentBase<MenuController, SingletonComponent<MenuController>>,
                       public ICleanable,
                       public IOnBack {
public:
    static constexpr float FIRST_FINGER_SECONDS = 40.0f;
    static constexpr int DAY_SECONDS = 86400;
    static constexpr int DAILY_SPIN_AFTER = 9;
    static constexpr int DAILY_CHALLENGE_AFTER = 54;

    Ref<ModeButtonManager> modeButtonManager;
    // Without a mode list manager, the mode list and the level list are only shown or hidden.
    Ref<Node> modeList;
    Ref<Node> levelList;
    Ref<Exit> exit;
    Ref<Settings> settings;
    Ref<UpgradePanel> upgradePanel;
    std::string totalCutText;
    std::string totalMedalText;
    std::string totalLevelText;
    Ref<Node> archivementNotification;
    std::string totalReadyArchivementText;
    // The gift bar's fill, 0 to 1, and the bar showing it.
    float giftFill = 0.0f;
    Ref<UIImage> giftBar;
    Ref<Animator> spinBtnAni;
    Ref<Node> spinTimer;
    std::string spinTimerText;
    Ref<Node> spinHand;
    Ref<Node> playFinger;
    Ref<Node> dailyButtn;
    Ref<Node> dailySpinBtn;
    // Must implement ISpinReadiness; without one the spin is never ready.
    Ref<Component> dailySpin;
    // The screen the camera frames.
    PixelSize screen{1080, 1920};

    float fingerSpinTimer = 0.0f;
    float spinTimeLeft = 0.0f;
    float timer = 1.0f;
    bool isGiftReady = false;
    int currentLevel = 1;
    bool firstOpen = true;

    void Update() override;

    virtual void Init();
    // `first` opens on the level list of the current mode, otherwise on the mode list.
    virtual void SetUp(bool first);
    virtual void Show();
    // Slides the menu out to the left, then switches it off.
    virtual void Hide();
    void Clean() override {}
    void OnBack() override;

    void UpdateAchievement();
    void UpdateTotalNotification(int count);
    void SetSpinReady(const DateTime& now);
    void SetGiftProgress();
    // The gift button: a full bar gives a random prize and starts again; otherwise the player is told how
    // many wins are still missing.
    void GetGift();
    void CheckForUpdate(const std::string& version);

    // "05<size=7>h</size> 07<size=7>m</size>" for 5 h 7 min.
    static std::string SpinCountdownText(int seconds);
    static float OrthographicSize(PixelSize screen);

protected:
    // The mode list and level list hooks.
    virtual void SetUpModeList();
    virtual void OpenLevelList();
    virtual void ShowModeList();
    virtual void CloseLevelList();
    virtual bool IsModeListShown() const;

private:
    void SetSpinFlag(bool ready);
    void ShowDailyButtons();
    void TickSpinCountdown(float seconds);
    Routine SlideOut();

    RoutineId hideRoutine_ = 0;
    int32_t shownLanguage_ = -1;
};
