#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "hud/result_panel.h"
#include "hud/result_panel_layout.h"
#include "interface/interface_kit.h"
#include "platform/ui/button.h"
#include "services/rewarded_video_stand_in.h"
#include "tests/support/flow_fixture.h"

// The in-game flow with the result panel and the rewarded-video stand-in built as the game builds them,
// past the start of the first level (when the back key is blocked for a moment) and playing level 3 of the
// first mode.
struct ResultFixture : FlowFixture {
    InterfaceKit kit{game->scene()};
    Node& panels = game->scene().CreateNode("Panels");
    ResultPanel& panel = ResultPanelLayout::Build(kit, panels);
    RewardedVideoStandIn& video = RewardedVideoStandIn::Build(kit, panels);
    // The sounds asked for before the panel opened.
    size_t soundsBeforeOpen = 0;

    ResultFixture() {
        Run(1.0);
        for (int frame = 0; frame < 300 && !BackButton::canPress; ++frame) {
            Step();
        }
        flow->selectedLevelData = Level(GameMode::MoveTheBox, 3);
    }

    void Open(int level, int coin, int bonus, int totalStar) {
        soundsBeforeOpen = sound->requests.size();
        panel.Active();
        panel.SetUp(level, coin, bonus, totalStar);
    }
    void Click(std::string_view name) { Button::Find(panels, name)->Click(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            game->Step(FRAME);
        }
    }
    // Steps for `seconds` and notes when each sound asked for in that time was asked for, from now.
    std::vector<std::pair<SFX, double>> Sounds(double seconds) {
        std::vector<std::pair<SFX, double>> heard;
        size_t seen = sound->requests.size();
        for (int frame = 1; frame <= static_cast<int>(seconds / FRAME + 0.5); ++frame) {
            game->Step(FRAME);
            for (; seen < sound->requests.size(); ++seen) {
                heard.emplace_back(sound->requests[seen].sound, frame * FRAME);
            }
        }
        return heard;
    }
    int SoundCount(SFX name) const { return sound->Count(name); }
};
