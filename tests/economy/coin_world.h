#pragma once

#include <memory>
#include <string>

#include "economy/coin_manager.h"
#include "economy/coin_panel.h"
#include "interface/interface_kit.h"
#include "platform/engine/game.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "profile/pref_info.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

// A counter that keeps how often it popped.
class CountingCoinPanel : public ComponentBase<CountingCoinPanel, CoinPanel> {
public:
    int pops = 0;

protected:
    Routine DoEffect() override {
        ++pops;
        return CoinPanel::DoEffect();
    }
};

// A headless game on a profile in a temporary file, with the coin manager and a sound recorder, stepped
// at 60 frames per second.
struct CoinWorld {
    static constexpr double FRAME = 1.0 / 60.0;

    TempDir dir;
    std::unique_ptr<Game> game;
    RecordingSoundManager* sound = nullptr;
    CoinManager* coins = nullptr;

    explicit CoinWorld(int startCoins = 0) {
        game = std::make_unique<Game>(
            Game::Settings{.profilePath = dir.File("p.db"), .seed = 5, .captureLog = true});
        PrefInfo::SetCoin(startCoins);
        Node& services = scene().CreateNode("Services");
        sound = &services.AddComponent<RecordingSoundManager>();
        coins = &services.AddComponent<CoinManager>();
    }

    Scene& scene() { return game->scene(); }
    InterfaceKit kit() { return InterfaceKit(scene()); }

    // A counter at the top right of the screen, built like the game's own, that counts its pops.
    CountingCoinPanel& Counter(const std::string& name = "Counter") {
        Node& counter = kit().Box(scene().CreateNode(name + " Holder"), name,
                                  {{-80.0f, -32.0f}, {132.0f, 38.0f}, {1.0f, 1.0f}});
        Node& pop = kit().Box(counter, "Pop", {{0.0f, 0.0f}, {132.0f, 38.0f}});
        Text& text = kit().Label(pop, "Coin Text", {{0.0f, 0.0f}, {100.0f, 30.0f}}, "", 19.0f, Look::WHITE);
        auto& panel = counter.AddComponent<CountingCoinPanel>();
        panel.coinText = &text;
        panel.popPart = &pop;
        return panel;
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            game->Step(FRAME);
        }
    }
    void Run(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
};
