/*
 * Covers how the particle, line and trail components get their settings, once from a JSON
 * description and once from another node. The first test registers the components by name and lets
 * a node loader build a node from text; the second copies a running effect and checks that its
 * settings come along while its live state stays behind.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/render/effect_render_components.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/node_loader.h"
#include "tests/platform/render/particle_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// A dotted key reaches into a settings group of the component, and a Min and Max pair fills the
// two ends of one range. Bursts are spread over parallel lists matched by position; the list of
// minimum counts is one entry short on purpose.
const char* const SPARKS = R"({
    "name": "Sparks",
    "components": [
        {"component": "ParticleSystem", "sortingLayer": 30, "main.looping": false, "main.playOnAwake": false,
         "main.startSpeedMin": 2, "main.startSpeedMax": 4, "main.simulationSpace": "World",
         "emission.burstTimes": [0, 0.25], "emission.burstMinCounts": [6], "emission.burstMaxCounts": [9, 12],
         "shape.shapeType": "Edge", "shape.shapeScale": [3, 1],
         "renderer.renderMode": "Stretched", "renderer.blend": "Additive"},
        {"component": "LineRenderer", "positions": [[0, 0], [1, 2]], "sprite": "line", "textureScale": 0.5},
        {"component": "TrailRenderer", "time": 0.3, "emitting": false}
    ]
})";

TEST(EffectRenderComponents, LoadFromDataFilesByName) {
    ParticleFixture f;
    TempDir prefabs;
    ComponentRegistry registry;
    RegisterEffectRenderComponents(registry);
    NodeLoader loader(f.game.scene(), registry, prefabs.path());

    Node& loaded = loader.Load(nlohmann::json::parse(SPARKS), "sparks.json");

    const auto* sparks = loaded.GetComponent<ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_FALSE(sparks->main.looping);
    EXPECT_EQ(sparks->main.startSpeed.max, 4.0f);
    EXPECT_EQ(sparks->main.simulationSpace, ParticleSimulationSpace::World);
    // The number of burst times decides the number of bursts.
    ASSERT_EQ(sparks->emission.bursts.size(), 2u);
    EXPECT_EQ(sparks->emission.bursts[1].time, 0.25f);
    EXPECT_EQ(sparks->emission.bursts[1].minCount, 6) << "a short list repeats its last count";
    EXPECT_EQ(sparks->emission.bursts[1].maxCount, 12);
    EXPECT_EQ(sparks->shape.shapeType, ParticleShapeType::Edge);
    EXPECT_EQ(sparks->renderer.renderMode, ParticleRenderMode::Stretched);
    EXPECT_EQ(sparks->renderer.blend, BlendMode::Additive);
    const auto* line = loaded.GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), (Vec2{1.0f, 2.0f}));
    EXPECT_EQ(loaded.GetComponent<TrailRenderer>()->time, 0.3f);
}

TEST(EffectRenderComponents, CopiesTakeTheSettingsButNotTheParticles) {
    ParticleFixture f;
    f.Burst(8);
    // Three seconds of life keep the burst's particles alive through the 0.2 s of running, so the
    // original still has some when it is copied.
    f.system.main.startLifetime = 3.0f;
    f.system.Play();
    f.Run(0.1);
    TrailRenderer& trail = f.node.AddComponent<TrailRenderer>();
    f.Run(0.1);
    // Without points in the original trail, an empty copy would prove nothing.
    ASSERT_GT(trail.pointCount(), 0u);

    Node& copy = f.game.scene().Instantiate(f.node);

    const auto* copied = copy.GetComponent<ParticleSystem>();
    EXPECT_EQ(copied->main.startLifetime.min, 3.0f);
    EXPECT_EQ(copied->emission.bursts.size(), 1u);
    EXPECT_EQ(copied->particleCount(), 0);
    // The fixture turns playOnAwake off, so the copy waits although the original was started by
    // hand.
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_EQ(copy.GetComponent<TrailRenderer>()->pointCount(), 0u);
}

}  // namespace
