/*
 * SetUp stores a notice with its action and opens the panel; Claim closes it and then runs the
 * action, if one is held.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/panel.h"
#include "app/singleton_component.h"

// A reward notice; claiming it runs the held action once.
class RewardPanel : public ComponentBase<RewardPanel, SingletonComponent<RewardPanel, Panel>> {
public:
    std::string text;
    std::function<void()> onClaim;

    virtual void SetUp(const std::string& notice, std::function<void()> claim) {
        text = notice;
        onClaim = std::move(claim);
        Active();
    }
    void Claim() {
        // The action is taken out first, so a repeated Claim finds none, and an action that calls
        // SetUp again keeps its new one.
        auto claim = std::exchange(onClaim, nullptr);
        Close();
        if (claim) {
            claim();
        }
    }
};
