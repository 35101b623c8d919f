/*
 * Turns its node toward AIM, lifts it and plays its particle systems together; whether the first
 * of them has stopped decides if the instance is free, not the node's active state.
 */
#include "audio_fx/fire_work_ps.h"

#include <cmath>
#include <numbers>

#include "platform/render/particle_system.h"

namespace {

// The rotation that turns a node's up axis along `direction`.
float UpAlong(Vec2 direction) {
    if (direction.LengthSquared() == 0.0f) {
        return 0.0f;
    }
    // Angles count from the x axis, while up lies at 90 degrees: (0, 1) gives 0 and (1, 0) gives
    // -90.
    return std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
}

}  // namespace

void FireWorkPS::Reflect(FieldVisitor& visitor) {
    visitor.Field("ps", ps);
}

bool FireWorkPS::IsActive() const {
    const ParticleSystem* first = ps.empty() ? nullptr : ps.front().Get();
    return first != nullptr && !first->isStopped();
}

void FireWorkPS::Active(Vec2 position) {
    node().SetActive(true);
    transform().SetRotation(UpAlong(AIM - position));
    transform().SetPosition(position + LIFT);
    for (const Ref<ParticleSystem>& system : ps) {
        if (system) {
            system->Play(false);
        }
    }
}

void FireWorkPS::Active(Vec2 position, Color color) {
    Active(position);
    for (const Ref<ParticleSystem>& system : ps) {
        if (system) {
            system->main.startColor = MinMaxColor(color);
        }
    }
}
