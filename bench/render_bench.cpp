/*
 * Times the drawing of one crowded level, with and without real rasterising. BuildBusyLevel fills
 * a Game's scene, and both benchmarks hand that scene to a SceneRenderer: one draws to an
 * offscreen SDL device and presents it, the other to a NullRenderDevice whose triangle count it
 * reports. The game is never stepped, so each iteration draws the same still level.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/game.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/null_render_device.h"
#include "platform/render/outline_renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/shape_renderer.h"
#include "platform/slicer/piece_mesh.h"

namespace {

class NoSprites final : public SpriteSource {
public:
    // No name finds a picture, so what is drawn comes from shapes and outlines alone.
    const SpriteFrame* Find(std::string_view) const override { return nullptr; }
};

// Corners alternate between the two radii, counterclockwise from angle 0, so Star(10, 0.45f,
// 0.25f) has five tips. The count must be even, or the last and first corners would both be outer
// ones.
Path2 Star(int corners, float radius, float innerRadius) {
    Path2 points;
    for (int i = 0; i < corners; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        const float r = i % 2 == 0 ? radius : innerRadius;
        points.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return points;
}

// A busy level: the ground, a dozen boxes, a dozen concave blocks, cut pieces, balls, with the outlines of
// the blocks that cannot be cut.
void BuildBusyLevel(Scene& scene) {
    scene.CreateNode("Camera").AddComponent<Camera>();
    Node& ground = scene.CreateNode("Ground");
    ground.transform().SetPosition({0.0f, -4.5f});
    ground.AddComponent<BoxCollider2D>().SetSize({5.6f, 1.0f});
    ground.AddComponent<ShapeRenderer>().color = {0.4f, 0.3f, 0.2f, 1.0f};
    for (int i = 0; i < 40; ++i) {
        Node& node = scene.CreateNode("Shape " + std::to_string(i));
        // Nine to a row: shape 39 is in column 3 of row 4, at about (-0.55, -0.3). Columns are
        // only 0.55 apart, so wide neighbours overlap.
        node.transform().SetPosition(
            {-2.2f + 0.55f * static_cast<float>(i % 9), -3.5f + 0.8f * static_cast<float>(i / 9)});
        node.transform().SetLocalRotation(static_cast<float>(i * 17));
        // The four kinds take turns, ten of each. Cut pieces get a mesh and no collider, unlike
        // the other three.
        switch (i % 4) {
            case 0:
                node.AddComponent<BoxCollider2D>().SetSize({0.8f, 0.5f});
                break;
            case 1:
                node.AddComponent<PolygonCollider2D>().SetPaths({Star(10, 0.45f, 0.25f)});
                break;
            case 2:
                node.AddComponent<PieceMesh>().mesh =
                    MeshData::FromPolygon(Polygon(Star(8, 0.4f, 0.3f)), {1.0f, 1.0f}, {});
                break;
            default:
                node.AddComponent<CircleCollider2D>().SetRadius(0.3f);
        }
        // Red climbs from 0.2 to 0.98 at shape 39, so no two shapes share a colour and the channel
        // stays below 1.
        node.AddComponent<ShapeRenderer>().color = {0.2f + 0.02f * static_cast<float>(i), 0.5f, 0.8f, 1.0f};
        node.AddComponent<OutlineRenderer>();
    }
}

// Goal: a frame of the busiest level takes at most 6 ms at 540x960 on SDL's software renderer.
void RenderBusyLevelInSoftware(benchmark::State& state) {
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    BuildBusyLevel(game.scene());
    auto device = SdlRenderDevice::Offscreen({540, 960});
    const NoSprites sprites;
    SceneRenderer renderer;
    for (auto _ : state) {
        renderer.Render(game.scene(), *device, sprites, 0.0);
        // Kept inside the timed loop because SDL may queue draw calls until the frame is
        // presented.
        device->Present();
    }
    state.SetLabel("goal <= 6 ms");
}
BENCHMARK(RenderBusyLevelInSoftware)->Unit(benchmark::kMillisecond);

// The scene side of the same frame alone: walking, drawing into the list, sorting and merging.
void BuildBusyLevelDrawList(benchmark::State& state) {
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    BuildBusyLevel(game.scene());
    NullRenderDevice device;
    const NoSprites sprites;
    SceneRenderer renderer;
    for (auto _ : state) {
        renderer.Render(game.scene(), device, sprites, 0.0);
    }
    // Divided by the iterations to give triangles per frame: 5,000 counted over 10 iterations
    // would show as 500.
    state.counters["triangles"] =
        static_cast<double>(device.triangles()) / static_cast<double>(state.iterations());
}
BENCHMARK(BuildBusyLevelDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
