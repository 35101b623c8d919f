#pragma once

#include <array>

#include "base/i_on_back.h"
#include "economy/present_box.h"
#include "platform/scene/ref.h"

class InterfaceKit;
class Node;
class Text;

// Local stand-in: shows a prize until the present box with its unwrapping arrives: a card with the prize of
// each slot and a button to take it. The prize is credited as soon as the card opens.
class PresentBoxStandIn : public ComponentBase<PresentBoxStandIn, PresentBox>, public IOnBack {
public:
    // One line per slot of the present box.
    std::array<Ref<Text>, 3> slotTexts;

    // Credits the prize, writes it into slot `place` and opens the card.
    void SetUp(int amount, PrizeType type, int place) override;
    // Closes the card and empties its slots.
    void Close();
    void OnBack() override { Hide(); }
    // The card has closed: its slots are emptied for the next prize.
    void OnDisable() override;

    // The card under `parent`, closed. It becomes the present box of the scene.
    static PresentBoxStandIn& Build(const InterfaceKit& kit, Node& parent);

private:
    void Hide();
};
