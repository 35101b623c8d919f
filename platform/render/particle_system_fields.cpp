/*
 * Shows a particle system's settings to a field visitor, each under a dotted name made of its
 * module and member. Reflect visits the base renderer's fields first, then passes each group of
 * modules to its own helper. Most fields go to the visitor by reference, so it can read or replace
 * them in place. Bursts are the exception: they are taken apart into plain lists, visited, and
 * built again from whatever the visitor left there.
 */
#include <array>
#include <string>
#include <string_view>

#include "platform/render/blend_mode_field.h"
#include "platform/render/particle_system.h"

namespace {

constexpr std::array<std::string_view, 2> SPACE_NAMES{"Local", "World"};
// In the order in which ParticleShapeType declares its values; a new shape needs its name at the
// same place here.
constexpr std::array<std::string_view, 5> SHAPE_NAMES{"Circle", "Cone", "Box", "Edge", "MeshEdges"};
// Follows the order of ParticleSpawnMode and serves both the arc mode and the radius mode.
constexpr std::array<std::string_view, 4> SPAWN_NAMES{"Random", "Loop", "PingPong", "BurstSpread"};
constexpr std::array<std::string_view, 3> RENDER_MODE_NAMES{"Billboard", "Stretched", "Horizontal"};

// One range becomes two fields: "main.startSpeed" is visited as "main.startSpeedMin" and
// "main.startSpeedMax". Neither end is checked against the other.
void Range(FieldVisitor& visitor, const std::string& name, MinMaxFloat& range) {
    visitor.Field(name + "Min", range.min);
    visitor.Field(name + "Max", range.max);
}

void Main(FieldVisitor& visitor, MainModule& main) {
    visitor.Field("main.duration", main.duration);
    visitor.Field("main.looping", main.looping);
    visitor.Field("main.playOnAwake", main.playOnAwake);
    Range(visitor, "main.startLifetime", main.startLifetime);
    Range(visitor, "main.startSpeed", main.startSpeed);
    // The single size and the separate X and Y sizes are all visited whatever `startSize3D` says,
    // so switching it does not lose the values of the other choice.
    Range(visitor, "main.startSize", main.startSize);
    visitor.Field("main.startSize3D", main.startSize3D);
    Range(visitor, "main.startSizeX", main.startSizeX);
    Range(visitor, "main.startSizeY", main.startSizeY);
    Range(visitor, "main.startRotation", main.startRotation);
    // Range takes only float ranges, so the colour's two ends are named by hand with the same
    // endings.
    visitor.Field("main.startColorMin", main.startColor.min);
    visitor.Field("main.startColorMax", main.startColor.max);
    visitor.Field("main.gravityModifier", main.gravityModifier);
    visitor.Enum("main.simulationSpace", main.simulationSpace, SPACE_NAMES);
    visitor.Field("main.maxParticles", main.maxParticles);
    visitor.Field("main.drag", main.drag);
}

// Bursts travel as three lists of the same length; a shorter count list repeats its last count.
void Bursts(FieldVisitor& visitor, std::vector<ParticleBurst>& bursts) {
    // Filled from the current bursts first, so a visitor that only reads sees them, and one that
    // leaves a list alone keeps its values.
    std::vector<float> times;
    std::vector<int32_t> minCounts;
    std::vector<int32_t> maxCounts;
    for (const ParticleBurst& burst : bursts) {
        times.push_back(burst.time);
        minCounts.push_back(burst.minCount);
        maxCounts.push_back(burst.maxCount);
    }
    visitor.Field("emission.burstTimes", times);
    visitor.Field("emission.burstMinCounts", minCounts);
    visitor.Field("emission.burstMaxCounts", maxCounts);
    auto at = [](const std::vector<int32_t>& counts, size_t index, int32_t otherwise) {
        // With counts of 3 and 5, index 4 is held to the last entry and gives 5. The empty case is
        // caught first, because size() - 1 would wrap round to a huge index.
        return counts.empty() ? otherwise : counts[std::min(index, counts.size() - 1)];
    };
    // Rebuilt even when the visitor changed nothing, so references to single bursts do not outlive
    // a visit.
    bursts.clear();
    // The times decide how many bursts there are; counts beyond them are dropped. Times 0, 1 and 2
    // with one minimum of 3 and no maximums make three bursts of exactly 3.
    for (size_t index = 0; index < times.size(); ++index) {
        const int32_t low = at(minCounts, index, 0);
        bursts.emplace_back(times[index], low, at(maxCounts, index, low));
    }
}

void Emission(FieldVisitor& visitor, EmissionModule& emission) {
    visitor.Field("emission.enabled", emission.enabled);
    visitor.Field("emission.rateOverTime", emission.rateOverTime);
    Bursts(visitor, emission.bursts);
}

void Shape(FieldVisitor& visitor, ShapeModule& shape) {
    visitor.Field("shape.enabled", shape.enabled);
    visitor.Enum("shape.shapeType", shape.shapeType, SHAPE_NAMES);
    visitor.Field("shape.radius", shape.radius);
    visitor.Field("shape.radiusThickness", shape.radiusThickness);
    visitor.Field("shape.arc", shape.arc);
    visitor.Enum("shape.arcMode", shape.arcMode, SPAWN_NAMES);
    visitor.Enum("shape.radiusMode", shape.radiusMode, SPAWN_NAMES);
    visitor.Field("shape.modeSpeed", shape.modeSpeed);
    visitor.Field("shape.angle", shape.angle);
    visitor.Field("shape.mesh", shape.mesh);
    visitor.Field("shape.shapeScale", shape.shapeScale);
    visitor.Field("shape.shapeRotation", shape.shapeRotation);
    visitor.Field("shape.shapeOffset", shape.shapeOffset);
    visitor.Field("shape.randomDirection", shape.randomDirection);
}

// Takes the whole system because its fields are spread over four modules.
void OverLifetime(FieldVisitor& visitor, ParticleSystem& system) {
    visitor.Field("velocityOverLifetime.enabled", system.velocityOverLifetime.enabled);
    visitor.Field("velocityOverLifetime.velocity", system.velocityOverLifetime.velocity);
    visitor.Field("colorOverLifetime.enabled", system.colorOverLifetime.enabled);
    visitor.Field("colorOverLifetime.start", system.colorOverLifetime.start);
    visitor.Field("colorOverLifetime.end", system.colorOverLifetime.end);
    visitor.Field("sizeOverLifetime.enabled", system.sizeOverLifetime.enabled);
    visitor.Field("sizeOverLifetime.start", system.sizeOverLifetime.start);
    visitor.Field("sizeOverLifetime.end", system.sizeOverLifetime.end);
    visitor.Field("rotationOverLifetime.enabled", system.rotationOverLifetime.enabled);
    Range(visitor, "rotationOverLifetime.angularVelocity", system.rotationOverLifetime.angularVelocity);
}

void Look(FieldVisitor& visitor, ParticleRendererModule& renderer) {
    visitor.Enum("renderer.renderMode", renderer.renderMode, RENDER_MODE_NAMES);
    visitor.Field("renderer.sprite", renderer.sprite);
    visitor.Enum("renderer.blend", renderer.blend, BLEND_MODE_NAMES);
    visitor.Field("renderer.lengthScale", renderer.lengthScale);
    visitor.Field("renderer.velocityScale", renderer.velocityScale);
}

}  // namespace

// A setting missing from these helpers still works and is still copied with the component, but no
// visitor ever sees it.
void ParticleSystem::Reflect(FieldVisitor& visitor) {
    Renderer::Reflect(visitor);
    Main(visitor, main);
    Emission(visitor, emission);
    Shape(visitor, shape);
    OverLifetime(visitor, *this);
    Look(visitor, renderer);
    visitor.Field("useUnscaledTime", useUnscaledTime);
}
