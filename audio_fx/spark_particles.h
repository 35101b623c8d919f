#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class ParticleSystem;

// Sparks drawn as pictures that point the way they fly: one frame after playing, each new spark is
// turned along its velocity. For spark pictures that cannot be stretched along the velocity by the
// renderer (a blast's flying bits).
class SparkParticles : public ComponentBase<SparkParticles> {
public:
    // Sparks turned after a play; later ones keep the rotation they were born with.
    static constexpr int BUFFER_SIZE = 25;

    Ref<ParticleSystem> system;

    void Reflect(FieldVisitor& visitor) override;
    void Awake() override;

    void Play();

private:
    Routine AlignNextFrame();
};
