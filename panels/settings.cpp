/*
 * Keeps the settings panel's icons in step with the stored preferences. Each switch flips its
 * value in PrefInfo and then calls ShowIcons, which reads all three values back, so no second copy
 * of the state can drift. The flags are collected once in Init and matched to the language again
 * on each Active.
 */
#include "panels/settings.h"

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

}  // namespace

void Settings::Init() {
    Panel::Init();
    Instance = this;
    langIcons.clear();
    // The holder needs its children by now, as flags added later do not enter langIcons. Without a
    // holder the list stays empty.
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
    // The language's number is the flag's index: number 2 shows the third flag and hides the
    // others.
    for (size_t i = 0; i < langIcons.size(); ++i) {
        SetShown(langIcons[i], i == chosen);
    }
}

void Settings::Sound() {
    if (PrefInfo::Get(PrefKeys::SOUND_ON)) {
        if (SoundManager::Instance != nullptr) {
            SoundManager::Instance->StopSFX();
        }
        PrefInfo::Set(PrefKeys::SOUND_ON, false);
    } else {
        PrefInfo::Set(PrefKeys::SOUND_ON, true);
        SoundManager::Play(SFX::soundOn, 1.0f);
    }
    ShowIcons();
}

void Settings::Music() {
    Log::Current().Debug("Music");
    // Read before the flip, because the branch below depends on the old value.
    const bool wasOn = PrefInfo::Get(PrefKeys::MUSIC_ON);
    PrefInfo::Set(PrefKeys::MUSIC_ON, !wasOn);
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
    PrefInfo::Set(PrefKeys::VIBRATION, !PrefInfo::Get(PrefKeys::VIBRATION));
    ShowIcons();
}

void Settings::ShowIcons() {
    ShowPair(muteObj, unmuteObj, PrefInfo::Get(PrefKeys::SOUND_ON));
    ShowPair(muteMusicObj, unmuteMusicObj, PrefInfo::Get(PrefKeys::MUSIC_ON));
    ShowPair(noVibrateObj, vibrateObj, PrefInfo::Get(PrefKeys::VIBRATION));
}
