#pragma once

class InterfaceKit;
class LanguagePanel;
class Settings;

// Draws the settings panel: the sound, music and vibration switches, the language button showing the
// current language, and the version.
class SettingsPanelView {
public:
    static void Build(const InterfaceKit& kit, Settings& settings, LanguagePanel& languages);
};
