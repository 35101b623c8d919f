#include "interface/pointer_bob.h"

#include <cmath>
#include <numbers>

#include "platform/engine/game.h"
#include "platform/scene/field_visitor.h"
#include "platform/scene/node.h"

void PointerBob::Reflect(FieldVisitor& visitor) {
    visitor.Field("distance", distance);
    visitor.Field("speed", speed);
}

// Real time, so the hand keeps moving while the game's clock is stopped.
void PointerBob::Update() {
    const float frame = Game::Current() != nullptr ? Game::Current()->clock().unscaledDeltaTime() : 0.0f;
    phase_ = std::fmod(phase_ + frame * speed, 1.0f);
    const float lift = 0.5f + 0.5f * std::cos(phase_ * 2.0f * std::numbers::pi_v<float>);
    transform().SetLocalPosition({0.0f, lift * distance});
}
