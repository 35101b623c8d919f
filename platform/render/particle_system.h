#pragma once

#include <span>
#include <vector>

#include "platform/core/affine2.h"
#include "platform/render/particle.h"
#include "platform/render/particle_modules.h"
#include "platform/render/particle_shape.h"
#include "platform/render/renderer.h"

// Sparks, smoke, dust and fireworks: particles born from a shape, moved by their speed, gravity and drag,
// coloured and sized over their lifetime, and drawn as pictures. The system advances in LateUpdate by the
// game's scaled frame time (or by hand with Simulate) and draws its particles in one batch. Randomness
// comes from the game's random source, so a seeded game plays the same particles every run.
//
// Playing means the system is running its emission cycles; stopping ends the emission and lets the
// live particles finish. `Play`, `Stop` and `Clear` reach the particle systems below the node as well,
// unless told otherwise.
class ParticleSystem : public ComponentBase<ParticleSystem, Renderer> {
public:
    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    VelocityOverLifetimeModule velocityOverLifetime;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    RotationOverLifetimeModule rotationOverLifetime;
    ParticleRendererModule renderer;
    // Run on real time rather than game time (effects in menus that play while the game is paused).
    bool useUnscaledTime = false;

    ParticleSystem() = default;
    // Copies the settings; the particles and the playing state stay behind.
    ParticleSystem(const ParticleSystem& other);

    // Starts emitting from the beginning of the cycle, unless already playing.
    void Play(bool withChildren = true);
    // Ends the emission; the live particles finish their lives, or vanish at once with `clear`.
    void Stop(bool clear = false, bool withChildren = true);
    // Removes every live particle; the emission goes on.
    void Clear(bool withChildren = true);
    // Makes `count` particles at once, playing or not.
    void Emit(int count);
    // Advances this system by `seconds`, in steps small enough to move particles smoothly.
    void Simulate(float seconds);

    // Between Play and either Stop or the end of a cycle that does not loop and whose particles are gone.
    // A system switched on to play on awake counts as playing at once.
    bool isPlaying() const { return playing_ || awaitsAwakePlay(); }
    bool isEmitting() const { return emitting_ || awaitsAwakePlay(); }
    // Not playing and no particle left.
    bool isStopped() const { return !isPlaying() && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current emission cycle.
    float time() const { return time_; }
    std::span<Particle> particles() { return particles_; }
    std::span<const Particle> particles() const { return particles_; }

    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawContext& context) const override;

private:
    template <class Action>
    void ForEachSystem(bool withChildren, Action action);
    void Step(float seconds);
    void MoveParticles(float seconds);
    void RunEmission(float seconds);
    void EmitCycleSpan(float from, float to);
    void EmitBatch(int count, float at);
    void EmitOne(const SpawnCursor& cursor);
    Affine2 SimulationToWorld() const;
    bool awaitsAwakePlay() const { return awakePending_ && main.playOnAwake; }
    void Restart();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    // Switched on but not advanced yet: whoever switched it on may still change `playOnAwake`.
    bool awakePending_ = false;
    float time_ = 0.0f;
    // Fraction of a particle the rate over time owes from earlier steps.
    float emissionDebt_ = 0.0f;
};
