#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/random.h"
#include "platform/core/vec2.h"
#include "platform/render/color_math.h"
#include "platform/render/render_device.h"

// A value picked uniformly between two bounds for each new particle; one value when both are equal.
struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;

    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float value) : min(value), max(value) {}
    constexpr MinMaxFloat(float low, float high) : min(low), max(high) {}

    float Pick(Random& random) const { return min == max ? min : random.Range(min, max); }
};

// A colour picked between two colours for each new particle; one colour when both are equal.
struct MinMaxColor {
    Color min;
    Color max;

    constexpr MinMaxColor() = default;
    constexpr MinMaxColor(Color color) : min(color), max(color) {}
    constexpr MinMaxColor(Color first, Color second) : min(first), max(second) {}

    Color Pick(Random& random) const { return min == max ? min : LerpColor(min, max, random.Value()); }
};

enum class ParticleSimulationSpace { Local, World };

// What every particle starts with, and how the system plays.
struct MainModule {
    // Seconds of one emission cycle.
    float duration = 5.0f;
    bool looping = true;
    // Plays each time the system is switched on.
    bool playOnAwake = true;
    MinMaxFloat startLifetime{1.0f};
    MinMaxFloat startSpeed{2.0f};
    MinMaxFloat startSize{0.2f};
    // Separate widths and heights instead of `startSize`.
    bool startSize3D = false;
    MinMaxFloat startSizeX{0.2f};
    MinMaxFloat startSizeY{0.2f};
    // Degrees.
    MinMaxFloat startRotation{0.0f};
    MinMaxColor startColor;
    // Times the world's gravity (0, -9.81).
    float gravityModifier = 0.0f;
    // Local particles move with the node; world particles stay where they were born.
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int32_t maxParticles = 1000;
    // Share of the velocity lost per second, as a damping rate.
    float drag = 0.0f;
};

struct ParticleBurst {
    // Seconds into the cycle.
    float time = 0.0f;
    int32_t minCount = 0;
    int32_t maxCount = 0;

    constexpr ParticleBurst() = default;
    constexpr ParticleBurst(float at, int32_t count) : time(at), minCount(count), maxCount(count) {}
    constexpr ParticleBurst(float at, int32_t low, int32_t high) : time(at), minCount(low), maxCount(high) {}
};

struct EmissionModule {
    bool enabled = true;
    // Particles per second while the system emits.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
};

// A constant velocity added to every particle's own.
struct VelocityOverLifetimeModule {
    bool enabled = false;
    Vec2 velocity;
};

// Multiplies the start colour, from `start` at birth to `end` at death.
struct ColorOverLifetimeModule {
    bool enabled = false;
    Color start;
    Color end{1.0f, 1.0f, 1.0f, 0.0f};
};

// Multiplies the start size, from `start` at birth to `end` at death.
struct SizeOverLifetimeModule {
    bool enabled = false;
    float start = 1.0f;
    float end = 0.0f;
};

struct RotationOverLifetimeModule {
    bool enabled = false;
    // Degrees per second, picked per particle.
    MinMaxFloat angularVelocity{45.0f};
};

enum class ParticleRenderMode {
    // A square turned by the particle's rotation.
    Billboard,
    // A streak along the velocity, head at the particle: length = size × lengthScale + speed ×
    // velocityScale.
    Stretched,
    // A square that also turns with the system's node, for particles lying in the node's own frame.
    Horizontal,
};

struct ParticleRendererModule {
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    // The picture of each particle; plain squares when empty or unknown.
    std::string sprite = "soft_circle";
    BlendMode blend = BlendMode::Alpha;
    float lengthScale = 1.0f;
    float velocityScale = 0.1f;
};
