#include "panels/settings.h"

#include "flow/controller.h"
#include "audio_fx/sound_manager.h"
#include "platform/log/log.h"
#include "profile/pref_info.h"

namespace {

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

void ShowPair(const Ref<Node>& off, const Ref<Node>& on, bool isOn) {
    SetShown(off, !isOn);
    SetShown(on, isOn);
}

void Store(const char* key, bool on) {
    PrefInfo::SetPreference(key, on ? 1 : 0);
}

}  // namespace

bool Settings::IsOn(const char* key) {
    return PrefInfo::GetPreference(key, 1) == 1;
}

void Settings::Init() {
    Panel::Init();
    Instance = this;
    langIcons.clear();
    for (size_t i = 0; langIconHolder && i < langIconHolder->childCount(); ++i) {
        langIcons.emplace_back(langIconHolder->GetChild(i));
    }
    SetLanguage();
    versionText = KERFEL_VERSION;
    ShowIcons();
}

void Settings::Active() {
    SetLanguage();
    Panel::Active();
}

void Settings::SetLanguage() {
    const auto chosen = static_cast<size_t>(PrefInfo::GetLanguage());
    for (size_t i = 0; i < langIcons.size(); ++i) {
        SetShown(langIcons[i], i == chosen);
    }
}

void Settings::Sound() {
    if (IsOn(SOUND_KEY)) {
        if (SoundManager::Instance != nullptr) {
            SoundManager::Instance->StopSFX();
        }
        Store(SOUND_KEY, false);
    } else {
        Store(SOUND_KEY, true);
        SoundManager::Play(SFX::soundOn, 1.0f);
    }
    ShowIcons();
}

void Settings::Music() {
    Log::Current().Info("Music");
    const bool wasOn = IsOn(MUSIC_KEY);
    Store(MUSIC_KEY, !wasOn);
    if (SoundManager::Instance != nullptr) {
        if (wasOn) {
            SoundManager::Instance->PauseMusic();
        } else {
            SoundManager::Instance->ContinueMusic();
        }
    }
    ShowIcons();
}

void Settings::SetVibrate() {
    Store(VIBRATION_KEY, !IsOn(VIBRATION_KEY));
    ShowIcons();
}

void Settings::ShowIcons() {
    ShowPair(muteObj, unmuteObj, IsOn(SOUND_KEY));
    ShowPair(muteMusicObj, unmuteMusicObj, IsOn(MUSIC_KEY));
    ShowPair(noVibrateObj, vibrateObj, IsOn(VIBRATION_KEY));
}
