/*
 * Measures what the game's own physics layer adds to the cost of a Box2D step. Layout feeds the
 * same placements to both builders, RawLevel and OurLevel, so a size changed in one must be
 * changed in the other. Two benchmarks time each side alone, with building and teardown left out,
 * and the third steps both sides in each iteration and reports their quotient.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/engine/game.h"
#include "platform/geometry/convex_decomposition.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"

// A level of 60 bodies: 20 boxes, 20 circles and 20 concave L-shaped polygons (two pieces each) on a
// ground and a floating ledge. Half of them stand in rows on the ground, half fall from above onto them, so a
// run covers falling, impacts and resting stacks. The same bodies go once through our physics layer and once
// into a bare Box2D world; both take the same number of fixed steps from the same start.
namespace {

constexpr int BODIES = 60;
constexpr int STEPS = 150;
constexpr float STEP = 0.02f;

// Layout casts i % 3 to this type, so it relies on three values numbered from 0.
enum class Kind { Box, Circle, Polygon };

struct Placement {
    Kind kind;
    b2Vec2 position;
};

// Counterclockwise, with the inward corner at the body's origin. It spans 0.4 to each side, the
// same bounds as the boxes and circles.
const Path2 L_SHAPE = {{-0.4f, -0.4f}, {0.4f, -0.4f}, {0.4f, 0.0f},
                       {0.0f, 0.0f},   {0.0f, 0.4f},  {-0.4f, 0.4f}};

std::vector<Placement> Layout() {
    std::vector<Placement> layout;
    for (int i = 0; i < BODIES; ++i) {
        const auto kind = static_cast<Kind>(i % 3);
        const bool resting = i < BODIES / 2;
        // Columns run from -14.5 to 14.5, which the factor 1.1 spreads to -15.95 to 15.95, inside
        // the ground's 20 to each side. Bodies 0 and 30 share a column, so each falling body
        // starts above a resting one.
        const float column = static_cast<float>(i % 30) - 14.5f;
        // At 0.4, half a body's height, the resting ones just touch the ground's top at y 0. The
        // falling ones start between 4.0 and 9.4, so even the lowest clears the ledge, whose top
        // is at 3.2.
        const float y = resting ? 0.4f : 4.0f + static_cast<float>(i % 7) * 0.9f;
        layout.push_back({kind, {column * 1.1f, y}});
    }
    return layout;
}

void AddRawShapes(b2Body& body, Kind kind) {
    b2FixtureDef fixture;
    fixture.density = 1.0f;
    fixture.friction = 0.4f;
    if (kind == Kind::Box) {
        b2PolygonShape box;
        box.SetAsBox(0.4f, 0.4f);
        // The definition points at a local shape, which is enough because CreateFixture clones it.
        fixture.shape = &box;
        body.CreateFixture(&fixture);
    } else if (kind == Kind::Circle) {
        b2CircleShape circle;
        circle.m_radius = 0.4f;
        fixture.shape = &circle;
        body.CreateFixture(&fixture);
    } else {
        // b2PolygonShape holds convex outlines only: given the whole L, Set would build its hull
        // and fill the notch. Each convex piece becomes a fixture of the same body, so the pieces
        // move as one.
        for (const Polygon& part : ConvexDecomposition().Decompose(Polygon(L_SHAPE))) {
            const Path2& piece = part.points();
            std::vector<b2Vec2> points;
            for (Vec2 point : piece) {
                points.push_back({point.x, point.y});
            }
            b2PolygonShape polygon;
            polygon.Set(points.data(), static_cast<int32>(points.size()));
            fixture.shape = &polygon;
            body.CreateFixture(&fixture);
        }
    }
}

std::unique_ptr<b2World> RawLevel() {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    // A default definition makes a static body, so the ground and the ledge, two fixtures on it,
    // stay in place.
    b2BodyDef groundDefinition;
    b2Body* ground = world->CreateBody(&groundDefinition);
    b2PolygonShape floor;
    // SetAsBox takes half extents: 20 by 0.5 around y -0.5 is the 40 by 1 slab that OurLevel sets
    // with SetSize.
    floor.SetAsBox(20.0f, 0.5f, {0.0f, -0.5f}, 0.0f);
    ground->CreateFixture(&floor, 0.0f);
    b2PolygonShape ledge;
    ledge.SetAsBox(3.0f, 0.2f, {0.0f, 3.0f}, 0.0f);
    ground->CreateFixture(&ledge, 0.0f);
    for (const Placement& placement : Layout()) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = placement.position;
        AddRawShapes(*world->CreateBody(&definition), placement.kind);
    }
    return world;
}

struct OurLevel {
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};

    OurLevel() {
        Scene& scene = game.scene();
        Node& level = scene.CreateNode("Level");
        Node& ground = scene.CreateNode("Ground", &level);
        ground.AddComponent<BoxCollider2D>().SetSize({40.0f, 1.0f});
        ground.transform().SetLocalPosition({0.0f, -0.5f});
        Node& ledge = scene.CreateNode("Ledge", &level);
        ledge.AddComponent<BoxCollider2D>().SetSize({6.0f, 0.4f});
        ledge.transform().SetLocalPosition({0.0f, 3.0f});
        for (const Placement& placement : Layout()) {
            Node& node = scene.CreateNode("Body", &level);
            node.transform().SetLocalPosition({placement.position.x, placement.position.y});
            node.AddComponent<Rigidbody2D>().SetUseAutoMass(true);
            if (placement.kind == Kind::Box) {
                node.AddComponent<BoxCollider2D>().SetSize({0.8f, 0.8f});
            } else if (placement.kind == Kind::Circle) {
                node.AddComponent<CircleCollider2D>().SetRadius(0.4f);
            } else {
                node.AddComponent<PolygonCollider2D>().SetPath(0, L_SHAPE);
            }
        }
    }

    // Steps the physics alone, not the whole game, to stay comparable with b2World::Step.
    void Step() { game.physics().Step(STEP); }
};

// Wall time of STEPS calls, read from a clock that cannot jump backwards.
double SecondsFor(auto&& step) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < STEPS; ++i) {
        step();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds per fixed step.
benchmark::Counter PerStep(const benchmark::State& state) {
    // The rate flag divides the step count by the measured time and the invert flag turns that
    // over: 10 iterations are 1,500 steps, and if they took 3 s the counter shows 0.002 s.
    return benchmark::Counter(static_cast<double>(state.iterations()) * STEPS,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void OurLayerSteps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration needs a fresh level, because after 150 steps the falls and impacts are
        // largely over. It lives on the heap so that reset can destroy it while timing is paused.
        auto level = std::make_unique<OurLevel>();
        state.ResumeTiming();
        for (int i = 0; i < STEPS; ++i) {
            level->Step();
        }
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    state.counters["per_step"] = PerStep(state);
}
BENCHMARK(OurLayerSteps)->Unit(benchmark::kMillisecond);

void RawBox2DSteps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<b2World> world = RawLevel();
        state.ResumeTiming();
        for (int i = 0; i < STEPS; ++i) {
            // 8 velocity and 3 position iterations; other numbers would change the cost of the raw
            // side and so the ratio.
            world->Step(STEP, 8, 3);
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["per_step"] = PerStep(state);
}
BENCHMARK(RawBox2DSteps)->Unit(benchmark::kMillisecond);

// Goal: our layer takes at most 1.3 times as long per step as the bare Box2D world.
void OurLayerOverRawBox2D(benchmark::State& state) {
    double ours = 0.0;
    double raw = 0.0;
    for (auto _ : state) {
        OurLevel level;
        std::unique_ptr<b2World> world = RawLevel();
        // Only these two sums enter the ratio. The benchmark's own reported time also includes
        // building and destroying both levels.
        ours += SecondsFor([&level] { level.Step(); });
        raw += SecondsFor([&world] { world->Step(STEP, 8, 3); });
    }
    state.counters["ratio"] = ours / raw;
    state.SetLabel("goal: ratio <= 1.3");
}
BENCHMARK(OurLayerOverRawBox2D)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
