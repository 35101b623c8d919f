#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class InterfaceKit;
class Text;
struct Place;

// One coin counter on screen. It registers with the coin manager when it is created, and swells for a
// moment whenever the balance it shows changes while it is on screen.
class CoinPanel : public ComponentBase<CoinPanel> {
public:
    static constexpr float POP_START_ANGLE = 0.78539819f;
    static constexpr float POP_END_ANGLE = 2.3561945f;
    static constexpr float POP_ANGLE_STEP = 0.31415927f;
    static constexpr float POP_LIFT = 0.34f;

    Ref<Text> coinText;
    // The part that swells.
    Ref<Node> popPart;

    void Reflect(FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    // Shows `text`; a counter on screen also pops.
    void UpdateCoin(const std::string& text);
    // Pops, if the counter is on screen.
    void CoinEffect();

    // A counter in the game's look under `parent`: a dark rounded pill with a coin and the balance,
    // named "Coin Counter" with its text "Coin Text".
    static CoinPanel& Build(const InterfaceKit& kit, Node& parent, const Place& place);

protected:
    // The swell, a frame at a time: up to about 1.34 of the size and back over five frames.
    virtual Routine DoEffect();

private:
    RoutineId pop_ = 0;
};
