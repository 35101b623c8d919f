/*
 * Builds the nodes of the settings card and ties them to the panel. AddSwitch makes a round button
 * with two looks and returns both, and Build stores them in the Settings fields that ShowIcons
 * turns on and off. Clicks go back to the panel's own methods through a Ref that is tested first.
 * The flag holder must be filled before Settings::Init runs, since Init collects its children.
 */
#include "panels/settings_panel_view.h"

#include <array>
#include <string>
#include <string_view>

#include "content/game_sprites.h"
#include "interface/interface_kit.h"
#include "interface/text_feed.h"
#include "localisation/format_text.h"
#include "localisation/language_manager.h"
#include "panels/language_panel.h"
#include "panels/settings.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

constexpr Vec2 CARD_SIZE{312.0f, 340.0f};
constexpr float SWITCH_SIZE = 66.0f;
constexpr float SWITCH_Y = 40.0f;

// Carries both looks back to Build, which knows the panel fields they belong to.
struct SwitchParts {
    Node& on;
    Node& off;
};

// A round switch with its caption under it. "On" and "Off" are the two looks the panel shows by node
// activity: the coloured face, or the same face greyed with a slash over the icon.
SwitchParts AddSwitch(const InterfaceKit& kit, Node& card, const std::string& name, float x, Color face,
                      std::string_view icon, const std::string& captionKey, void (Settings::*toggle)(),
                      Settings& settings) {
    const Place place{{x, SWITCH_Y}, {SWITCH_SIZE, SWITCH_SIZE}};
    Button& button = kit.IconButton(card, name, place, face, icon);
    // One helper serves all three switches because the method to call comes in as a member
    // pointer. An empty Ref makes the click do nothing.
    button.onClick.AddListener([settings = Ref<Settings>(&settings), toggle] {
        if (settings) {
            ((*settings).*toggle)();
        }
    });
    // The On box gets no children, as the button was already given the coloured face and icon. The
    // Off box has the same size and place and holds the grey version.
    Node& on = kit.Box(button.node(), "On", {{0.0f, 0.0f}, place.size});
    Node& off = kit.Box(button.node(), "Off", {{0.0f, 0.0f}, place.size});
    // A corner radius of half the side, 33 for a side of 66, makes the square face a circle.
    kit.Rounded(off, "Grey Face", {{0.0f, 0.0f}, place.size}, Look::GREY, SWITCH_SIZE * 0.5f);
    kit.Image(off, "Grey Icon", {{0.0f, 0.0f}, place.size * 0.62f}, Look::CARD_TINT, icon);
    kit.Image(off, "Slash", {{0.0f, 0.0f}, place.size * 0.7f}, Look::RED, Sprites::ICON_SLASH);
    // Placed 52 below the switch's centre, at y = 40 - 52 = -12.
    kit.KeyLabel(card, name + " Caption", {{x, SWITCH_Y - 52.0f}, {96.0f, 22.0f}}, captionKey, Look::SMALL_SIZE,
                 Look::INK_SOFT);
    return {on, off};
}

}  // namespace

void SettingsPanelView::Build(const InterfaceKit& kit, Settings& settings, LanguagePanel& languages) {
    Node& card = kit.DialogCard(settings.node(), CARD_SIZE);
    kit.CardKeyTitle(card, "Settings_Title_Text");
    Button& close = kit.CloseButton(card);
    close.onClick.AddListener([settings = Ref<Settings>(&settings)] {
        if (settings) {
            settings->Close();
        }
    });

    // Switch centres are 96 apart. With switches 66 wide this leaves 30 between neighbours, while
    // the captions, 96 wide, just meet; a wider caption box would overlap the next one.
    const SwitchParts sound = AddSwitch(kit, card, "Sound", -96.0f, Look::BLUE, Sprites::ICON_SPEAKER,
                                        "Settings_Sound_Text", &Settings::Sound, settings);
    // The "unmute" field takes the On look and the "mute" field the Off look, matching the order
    // in which ShowIcons passes them to ShowPair.
    settings.unmuteObj = &sound.on;
    settings.muteObj = &sound.off;
    const SwitchParts music = AddSwitch(kit, card, "Music", 0.0f, Look::PURPLE, Sprites::ICON_MUSIC,
                                        "Settings_Music_Text", &Settings::Music, settings);
    settings.unmuteMusicObj = &music.on;
    settings.muteMusicObj = &music.off;
    const SwitchParts vibration = AddSwitch(kit, card, "Vibration", 96.0f, Look::ORANGE, Sprites::ICON_VIBRATION,
                                            "Settings_Vibration_Text", &Settings::SetVibrate, settings);
    settings.vibrateObj = &vibration.on;
    settings.noVibrateObj = &vibration.off;

    LabelledButton language =
        kit.TextButton(card, "Language", {{0.0f, -64.0f}, {236.0f, 52.0f}}, Look::GREEN, std::string());
    // The button's own label is hidden because the flag labels below show the language's name in
    // its place.
    language.label.node().SetActive(false);
    language.button.onClick.AddListener([languages = Ref<LanguagePanel>(&languages)] {
        if (languages) {
            languages->Active();
        }
    });
    kit.Image(language.button.node(), "Globe", {{26.0f, 0.0f}, {30.0f, 30.0f}, {0.0f, 0.5f}}, Look::WHITE,
              Sprites::ICON_GLOBE);
    Node& flags = kit.Box(language.button.node(), "Flags", {{14.0f, 1.0f}, {170.0f, 40.0f}});
    settings.langIconHolder = &flags;
    // All names lie on the same spot, since SetLanguage leaves just one of them active.
    // NATIVE_NAMES has to follow the order of the Language values, because the panel picks the
    // child by that number.
    for (std::string_view nativeName : LanguagePanel::NATIVE_NAMES) {
        Text& flag = kit.Label(flags, std::string(nativeName), {{0.0f, 0.0f}, {170.0f, 36.0f}},
                               std::string(nativeName), Look::BUTTON_SIZE, Look::WHITE);
        flag.outlineColor = Look::Darker(Look::GREEN, 0.35f);
        flag.outlineWidth = 1.2f;
    }

    Text& version = kit.Label(card, "Version", {{0.0f, 26.0f}, {CARD_SIZE.x - 40.0f, 20.0f}, {0.5f, 0.0f}},
                              std::string(), Look::SMALL_SIZE, Look::INK_SOFT, false);
    // The text comes from a function instead of being set here, so Build does not depend on Init
    // having filled versionText yet, and the wording is looked up at the time of reading.
    version.node().AddComponent<TextFeed>().read = [settings = Ref<Settings>(&settings)] {
        return settings ? FormatText(LanguageManager::LookUp("Settings_Version_Text", "Version {0}"),
                                     {settings->versionText})
                        : std::string();
    };
}
