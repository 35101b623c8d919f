#pragma once

#include <string>
#include <vector>

#include "base/singleton_component.h"
#include "interface/panel.h"
#include "platform/scene/ref.h"

// The sound, music and vibration switches, the language flag and the version. Each switch shows one of
// its two icons as node activity.
class Settings : public ComponentBase<Settings, SingletonComponent<Settings, Panel>> {
public:
    Ref<Node> muteObj;
    Ref<Node> unmuteObj;
    Ref<Node> muteMusicObj;
    Ref<Node> unmuteMusicObj;
    Ref<Node> noVibrateObj;
    Ref<Node> vibrateObj;
    std::string versionText;
    // Its children are the flags, in Language order.
    Ref<Node> langIconHolder;
    std::vector<Ref<Node>> langIcons;

    void Init() override;
    // Opens with the flag of the language in use, however it was chosen.
    void Active() override;
    void SetLanguage();
    void Sound();
    void Music();
    void SetVibrate();

private:
    void ShowIcons();
};
