/*
 * Builds the menu's top and bottom bars and links them to the menu controller in both directions.
 * Text flows out of the controller through feeds that read its strings, while the controller
 * receives the nodes and the gift bar it later shows, hides or fills. Presses go to the
 * controller, to the settings panel or to a message.
 */
#include "menu/menu_bars.h"

#include <string>

#include "base/dialog_type.h"
#include "content/game_sprites.h"
#include "interface/interface_kit.h"
#include "interface/message_panel.h"
#include "interface/text_feed.h"
#include "menu/menu_controller.h"
#include "menu/menu_regions.h"
#include "panels/settings.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

// Positions in the bottom bar are centres measured from its lower left corner. The row of buttons
// covers heights 18 to 70 and the pills 80 to 104, so the two rows stay 10 units apart.
constexpr float ROUND_BUTTON = 52.0f;
constexpr float STATS_Y = 92.0f;
constexpr float BUTTONS_Y = 44.0f;
constexpr Color STATS_BACK{1.0f, 1.0f, 1.0f, 0.72f};

// A statistic on a soft white pill, centred at `x`, mirroring one of the menu's texts.
void AddStatistic(const InterfaceKit& kit, Node& bar, const char* name, float x,
                  std::string MenuController::*text, MenuController& menu) {
    const Place place{{x, STATS_Y}, {110.0f, 24.0f}, {0.0f, 0.0f}};
    UIImage& pill = kit.Rounded(bar, std::string(name) + " Pill", place, STATS_BACK, 12.0f);
    Text& label = kit.Label(pill.node(), name, {{0.0f, 0.0f}, {100.0f, 20.0f}}, std::string(), Look::SMALL_SIZE,
                            Look::INK);
    // The feed is given the member to read rather than its present value, so the label can follow
    // later changes to the controller's string. With an empty menu reference it reads as blank.
    label.node().AddComponent<TextFeed>().read = [menu = Ref<MenuController>(&menu), text] {
        return menu ? (*menu).*text : std::string();
    };
}

// Until the daily features open their own panels, their buttons say they are on the way.
void SayComingSoon() {
    MessagePanel::Show(DialogType::ComingSoonMessage);
}

Node& AddSpinButton(const InterfaceKit& kit, Node& bar, MenuController& menu) {
    Button& spin = kit.IconButton(bar, "Daily Spin", {{46.0f, BUTTONS_Y}, {ROUND_BUTTON, ROUND_BUTTON}, {0.0f, 0.0f}},
                                  Look::PURPLE, Sprites::ICON_WHEEL);
    spin.onClick.AddListener(SayComingSoon);
    // The timer is a child of the button, so hiding the button hides it too. It reaches from 20 to
    // 40 units below the button's centre and so overlaps the lower rim, at 26, by 6 units.
    UIImage& timer = kit.Rounded(spin.node(), "Spin Timer", {{0.0f, -30.0f}, {72.0f, 20.0f}}, Look::INK, 10.0f);
    Text& countdown = kit.Label(timer.node(), "Spin Countdown", {{0.0f, 0.0f}, {66.0f, 18.0f}}, std::string(),
                                Look::SMALL_SIZE, Look::WHITE);
    countdown.node().AddComponent<TextFeed>().read = [menu = Ref<MenuController>(&menu)] {
        return menu ? menu->spinTimerText : std::string();
    };
    // The controller gets the whole pill, not just its label, so the countdown's background goes
    // away with the text once the spin is ready.
    menu.spinTimer = &timer.node();
    return spin.node();
}

void AddGift(const InterfaceKit& kit, Node& bar, MenuController& menu) {
    // The bar ends at 238 and the gift button begins at 224, so they overlap by 14 units. The bar
    // is added first to lie beneath the button.
    UIImage& fill =
        kit.Bar(bar, "Gift Bar", {{170.0f, BUTTONS_Y}, {136.0f, 18.0f}, {0.0f, 0.0f}}, Look::Darker(Look::CARD_TINT, 0.12f),
                Look::GOLD);
    Button& gift = kit.IconButton(bar, "Gift", {{250.0f, BUTTONS_Y}, {ROUND_BUTTON, ROUND_BUTTON}, {0.0f, 0.0f}},
                                  Look::ORANGE, Sprites::ICON_GIFT);
    // The button stays pressable before the gift is earned; GetGift then tells the player how many
    // levels are missing.
    gift.onClick.AddListener([menu = Ref<MenuController>(&menu)] {
        if (menu) {
            menu->GetGift();
        }
    });
    menu.giftBar = &fill;
}

}  // namespace

void MenuBars::Build(const InterfaceKit& kit, const MenuRegions& regions, MenuController& menu) {
    Button& settings = kit.IconButton(regions.topBar, "Settings",
                                      {{36.0f, 0.0f}, {46.0f, 46.0f}, {0.0f, 0.5f}}, Look::BLUE, Sprites::ICON_GEAR);
    settings.onClick.AddListener([] {
        // The panel is looked up at the press, not while the bar is built, so it may come into
        // being later.
        if (Settings::Instance != nullptr) {
            Settings::Instance->Active();
        }
    });

    Node& bar = regions.bottomBar;
    // Pills are 110 wide and 118 apart, which leaves 8 units between neighbours.
    AddStatistic(kit, bar, "Total Cuts", 62.0f, &MenuController::totalCutText, menu);
    AddStatistic(kit, bar, "Total Medals", 180.0f, &MenuController::totalMedalText, menu);
    AddStatistic(kit, bar, "Total Levels", 298.0f, &MenuController::totalLevelText, menu);
    // The controller shows this button and the daily-challenge button according to how many levels
    // are unlocked.
    menu.dailySpinBtn = &AddSpinButton(kit, bar, menu);
    AddGift(kit, bar, menu);
    Button& daily = kit.IconButton(bar, "Daily Challenge",
                                   {{318.0f, BUTTONS_Y}, {ROUND_BUTTON, ROUND_BUTTON}, {0.0f, 0.0f}}, Look::GREEN,
                                   Sprites::ICON_CALENDAR);
    daily.onClick.AddListener(SayComingSoon);
    menu.dailyButtn = &daily.node();
}
