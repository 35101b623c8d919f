/*
 * Creates a particle system from the in-level streak preset and converts it to canvas units. The
 * preset has to be applied first, because the later lines clear or multiply the values it sets.
 */
#include "economy/canvas_sparks.h"

#include "content/particle_presets.h"
#include "content/sorting_layer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"

namespace {

constexpr Color GOLD{1.0f, 0.85f, 0.35f, 1.0f};

MinMaxFloat Scaled(MinMaxFloat range) {
    return {range.min * CanvasSparks::CANVAS_SCALE, range.max * CanvasSparks::CANVAS_SCALE};
}

}  // namespace

ParticleSystem& CanvasSparks::Build(Scene& scene, Node& parent, const std::string& name) {
    auto& system = scene.CreateNode(name, &parent).AddComponent<ParticleSystem>();
    ParticlePresets::SparkStreaks(system, GOLD);
    // Batches are emitted by hand, so the preset's own bursts would add unwanted sparks.
    system.emission.bursts.clear();
    system.main.maxParticles = MAX_SPARKS;
    system.main.startSpeed = Scaled(system.main.startSpeed);
    system.main.startSize = Scaled(system.main.startSize);
    // Speed and gravity grow by the same factor, so the sparks follow the same arcs, 64 times
    // larger.
    system.main.gravityModifier *= CANVAS_SCALE;
    system.shape.radius *= CANVAS_SCALE;
    system.screenSpace = true;
    system.sortingLayer = SortingLayer::Overlay;
    return system;
}
