#pragma once

#include <functional>
#include <string>

#include "base/singleton_component.h"
#include "interface/panel.h"
#include "platform/scene/ref.h"

class InterfaceKit;
class Text;

// A reward notice; claiming it runs the held action once.
class RewardPanel : public ComponentBase<RewardPanel, SingletonComponent<RewardPanel, Panel>> {
public:
    static constexpr float SUCCESS_VOLUME = 0.5f;

    Ref<Text> message;
    Ref<Text> claimText;
    std::function<void()> call;

    // Opens the notice with `notice`, celebrating, and holds `claim` until the player claims it.
    virtual void SetUp(const std::string& notice, std::function<void()> claim);
    // Closes the notice and runs the held action, once.
    void Claim();
    // The back key claims too: a notice closed without claiming would lose its reward.
    void OnBack() override { Claim(); }

    // Draws the notice under the panel's node: a coin in a glow, the message and a "Claim" button.
    void Build(const InterfaceKit& kit);
};
