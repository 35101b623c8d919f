/*
 * Ties an effect to one particle system, whose stopped state decides whether the effect is in use.
 */
#include "audio_fx/particle_effect.h"

#include "platform/render/particle_system.h"

void ParticleEffect::Reflect(FieldVisitor& visitor) {
    visitor.Field("ps", ps);
}

// A system already set in the field is kept; the node's own is only the fallback.
void ParticleEffect::Awake() {
    if (!ps) {
        ps = GetComponent<ParticleSystem>();
    }
}

bool ParticleEffect::IsActive() const {
    const ParticleSystem* system = ps.Get();
    // An effect without a system counts as free.
    return system != nullptr && !system->isStopped();
}

void ParticleEffect::ShowAndPlay(Vec2 position) {
    EffectAbstract::Active(position);
    if (ParticleSystem* system = ps.Get()) {
        system->Play();
    }
}

void ParticleEffect::SetStartColor(Color color) {
    if (ParticleSystem* system = ps.Get()) {
        system->main.startColor = MinMaxColor(color);
    }
}
