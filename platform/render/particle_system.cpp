/*
 * Runs a particle system from one LateUpdate to the next: Simulate cuts the elapsed time into
 * short steps, and each step moves and ages the live particles before the emission adds new ones.
 * RunEmission follows the cycle clock, EmitCycleSpan turns a stretch of it into counts from the
 * rate and the bursts, and EmitBatch and EmitOne place the particles. Particles live in the
 * simulation space, the node's or the world's, and SimulationToWorld links the two. Playing and
 * emitting are separate flags, so a cycle that has ended stays playing until its last particle is
 * gone.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/random.h"
#include "platform/log/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

// Steps of Simulate; short enough that gravity and drag look the same at any frame rate.
constexpr float MAX_STEP = 1.0f / 30.0f;
// Longer runs of Simulate are a caller's mistake; they are cut to this.
constexpr float MAX_SIMULATE = 60.0f;
constexpr float MIN_DURATION = 0.01f;
constexpr float MIN_LIFETIME = 0.001f;
constexpr float MAX_EMISSION_PER_STEP = 100000.0f;
constexpr Vec2 GRAVITY{0.0f, -9.81f};

// A direction through a placement; one squashed flat (a shape scaled to zero height) keeps only its turn.
Vec2 Steer(const Affine2& placement, Vec2 direction, float fallbackDegrees) {
    const Vec2 mapped = placement.ApplyVector(direction);
    // Normalizing means a placement's scale can bend the direction but not change the start speed.
    // A direction of (0, 1) through a shape scaled to zero height maps to nothing, and is turned
    // by the fallback instead.
    return mapped.LengthSquared() > 1e-12f ? mapped.Normalized() : Rotate(direction, fallbackDegrees);
}

}  // namespace

// A new module has to be added to this list, or copies get its default settings without any error.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : ComponentBase(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      velocityOverLifetime(other.velocityOverLifetime),
      colorOverLifetime(other.colorOverLifetime),
      sizeOverLifetime(other.sizeOverLifetime),
      rotationOverLifetime(other.rotationOverLifetime),
      renderer(other.renderer),
      useUnscaledTime(other.useUnscaledTime) {}

template <class Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action action) {
    // This system goes first, then those found through each child node; another particle system on
    // this same node is not reached.
    action(*this);
    if (!withChildren) {
        return;
    }
    for (size_t index = 0; index < node().childCount(); ++index) {
        for (ParticleSystem* child : node().GetChild(index)->GetComponentsInChildren<ParticleSystem>(true)) {
            action(*child);
        }
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.awakePending_ = false;
        // A system whose cycle has ended but whose particles are still alive counts as playing, so
        // Play does not restart it.
        if (!system.playing_) {
            system.Restart();
        }
    });
}

void ParticleSystem::Restart() {
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    // The fraction owed by an earlier run is dropped, so each run starts its rate from zero.
    emissionDebt_ = 0.0f;
}

void ParticleSystem::Stop(bool clear, bool withChildren) {
    ForEachSystem(withChildren, [clear](ParticleSystem& system) {
        // Without this, a system stopped right after being switched on would start by itself at
        // the next Simulate.
        system.awakePending_ = false;
        system.playing_ = false;
        system.emitting_ = false;
        if (clear) {
            system.particles_.clear();
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Neither the emission debt nor the playing state is touched. The particles still move and
    // expire, because Step moves them whether or not the system plays.
    EmitBatch(count, time_);
}

void ParticleSystem::OnEnable() {
    awakePending_ = true;
}

void ParticleSystem::OnDisable() {
    Stop(true, false);
}

void ParticleSystem::LateUpdate() {
    const Clock& clock = scene().clock();
    Simulate(useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    // Settled before the time check, so a system switched on while no time passes still begins to
    // play.
    if (awakePending_) {
        awakePending_ = false;
        if (main.playOnAwake && !playing_) {
            Restart();
        }
    }
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0.0f)) {
        return;
    }
    if (seconds > MAX_SIMULATE) {
        Log::Current().Error("ParticleSystem on " + node().name + ": cannot simulate " +
                             std::to_string(seconds) + " s at once; simulating " +
                             std::to_string(MAX_SIMULATE) + " s");
        seconds = MAX_SIMULATE;
    }
    // Rounding up and dividing evenly keeps each step within MAX_STEP: 0.05 s gives two steps of
    // 0.025 s.
    const int steps = static_cast<int>(std::ceil(seconds / MAX_STEP));
    for (int step = 0; step < steps; ++step) {
        Step(seconds / static_cast<float>(steps));
    }
}

void ParticleSystem::Step(float seconds) {
    // Moving comes first so that new particles are not aged by the step that made them; the check
    // for the end comes last, when the emission has had its turn.
    MoveParticles(seconds);
    RunEmission(seconds);
    if (playing_ && !emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    // Gravity points down in the world, so it is brought into the simulation space; under a turned
    // node, local particles still fall straight down on screen.
    const Vec2 fall = SimulationToWorld().Inverse().ApplyVector(GRAVITY * main.gravityModifier) * seconds;
    // Exponential decay gives the same slowdown however the time is cut: two half steps multiply
    // to one whole step.
    const float damping = main.drag > 0.0f ? std::exp(-main.drag * seconds) : 1.0f;
    // Added to the movement but not stored in the particle's velocity, so drag never wears it
    // down.
    const Vec2 drift = velocityOverLifetime.enabled ? velocityOverLifetime.velocity : Vec2{};
    for (Particle& particle : particles_) {
        particle.remaining -= seconds;
        particle.velocity = (particle.velocity + fall) * damping;
        particle.position += (particle.velocity + drift) * seconds;
        particle.rotation += particle.angularVelocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.remaining <= 0.0f; });
}

void ParticleSystem::RunEmission(float seconds) {
    if (!emitting_) {
        return;
    }
    // The floor also ends the loop below: with a looping cycle of zero length, `to` would never
    // shrink.
    const float duration = std::max(main.duration, MIN_DURATION);
    float from = time_;
    float to = time_ + seconds;
    for (;;) {
        // One span per cycle touched. With a duration of 1, a step of 0.3 from 0.9 emits for 0.9
        // to 1.0, then for 0 to 0.2, and leaves the time at 0.2.
        EmitCycleSpan(from, std::min(to, duration));
        if (to < duration) {
            time_ = to;
            return;
        }
        if (!main.looping) {
            time_ = duration;
            emitting_ = false;
            return;
        }
        to -= duration;
        from = 0.0f;
    }
}

// Emits what the rate and the bursts owe for the cycle time from `from` up to, not including, `to`.
void ParticleSystem::EmitCycleSpan(float from, float to) {
    if (!emission.enabled) {
        return;
    }
    emissionDebt_ += std::max(emission.rateOverTime, 0.0f) * (to - from);
    // At 50 a second and steps of 1/60 s, the first step owes 0.83 and makes none; the second owes
    // 1.67, makes one and carries 0.67. Whatever exceeds the cap stays owed.
    const float due = std::min(std::floor(emissionDebt_), MAX_EMISSION_PER_STEP);
    emissionDebt_ -= due;
    EmitBatch(static_cast<int>(due), from);
    for (const ParticleBurst& burst : emission.bursts) {
        // The half-open span fires a burst on a step boundary once, not twice.
        if (burst.time >= from && burst.time < to) {
            const int high = std::max(burst.minCount, burst.maxCount);
            EmitBatch(Random::Current().Range(burst.minCount, high + 1), burst.time);
        }
    }
}

void ParticleSystem::EmitBatch(int count, float at) {
    const int room = std::max(main.maxParticles, 0) - particleCount();
    const int made = std::min(count, room);
    // The cursor keeps the requested count even when there is less room, so the spacing of an
    // evenly spread batch does not change. No room, or a negative count, makes nothing.
    for (int index = 0; index < made; ++index) {
        EmitOne({index, count, at});
    }
}

void ParticleSystem::EmitOne(const SpawnCursor& cursor) {
    // All picks below draw from this one source, so reordering them changes what a seeded game
    // shows.
    Random& random = Random::Current();
    const ShapeSample sample = SampleShape(shape, random, cursor);
    const bool local = main.simulationSpace == ParticleSimulationSpace::Local;
    Affine2 placement;
    float turn = 0.0f;
    if (sample.inWorld) {
        placement = SimulationToWorld().Inverse();
        turn = local ? -transform().rotation() : 0.0f;
    } else {
        placement = Affine2::FromTRS(shape.shapeOffset, shape.shapeRotation, shape.shapeScale);
        turn = shape.shapeRotation;
        if (!local) {
            // The shape's placement applies first, then the node's.
            placement = transform().WorldMatrix() * placement;
            turn += transform().rotation();
        }
    }
    Particle particle;
    particle.position = placement.Apply(sample.position);
    particle.velocity = Steer(placement, sample.direction, turn) * main.startSpeed.Pick(random);
    particle.lifetime = std::max(main.startLifetime.Pick(random), MIN_LIFETIME);
    particle.remaining = particle.lifetime;
    if (main.startSize3D) {
        particle.size = {main.startSizeX.Pick(random), main.startSizeY.Pick(random)};
    } else {
        const float size = main.startSize.Pick(random);
        particle.size = {size, size};
    }
    particle.rotation = main.startRotation.Pick(random);
    particle.angularVelocity =
        rotationOverLifetime.enabled ? rotationOverLifetime.angularVelocity.Pick(random) : 0.0f;
    particle.color = main.startColor.Pick(random);
    particles_.push_back(particle);
}

Affine2 ParticleSystem::SimulationToWorld() const {
    return main.simulationSpace == ParticleSimulationSpace::Local ? transform().WorldMatrix() : Affine2{};
}
