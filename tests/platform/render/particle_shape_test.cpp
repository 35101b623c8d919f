/*
 * Emits particles from the different shapes and checks where they start and which way they fly.
 * Emit places them at once, so the tests read the particle list without stepping the game. Random
 * shapes are checked by the bounds their particles must keep, the evenly spread ring by exact
 * positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/particle_system.h"
#include "tests/platform/render/particle_fixture.h"

namespace {

// The swipe's particles: an edge stretched to half the segment's length, flattened across, and turned
// with its node along the segment.
TEST(ParticleShape, FlattenedEdgeFollowsItsTurnedNode) {
    ParticleFixture f;
    f.system.main.simulationSpace = ParticleSimulationSpace::World;
    f.system.main.startSpeed = 1.0f;
    f.system.shape.shapeType = ParticleShapeType::Edge;
    // The edge reaches 2 to both sides of the node, and the 0 takes away its thickness. Turned by
    // 90° it stands upright at x = 3, from y = 1 − 2 = −1 to 1 + 2 = 3.
    f.system.shape.shapeScale = {2.0f, 0.0f};
    f.node.transform().SetPosition({3.0f, 1.0f});
    f.node.transform().SetRotation(90.0f);

    f.system.Emit(50);

    float lowest = 10.0f;
    float highest = -10.0f;
    for (const Particle& particle : f.system.particles()) {
        EXPECT_NEAR(particle.position.x, 3.0f, 1e-4f);
        lowest = std::fmin(lowest, particle.position.y);
        highest = std::fmax(highest, particle.position.y);
        // Up in the flattened shape is still the node's up: its y axis now points to −x.
        EXPECT_NEAR(particle.velocity.x, -1.0f, 1e-4f);
        EXPECT_NEAR(particle.velocity.y, 0.0f, 1e-4f);
    }
    EXPECT_GE(lowest, -1.0f - 1e-4f);
    EXPECT_LE(highest, 3.0f + 1e-4f);
    // The fixture's fixed seed repeats the same 50 particles on each run, so asking for some near
    // both ends is not left to chance.
    EXPECT_LT(lowest, -0.5f) << "spread over the whole edge";
    EXPECT_GT(highest, 2.5f);
}

TEST(ParticleShape, MeshEdgesEmitFromTheOutlineOutwards) {
    for (const auto space : {ParticleSimulationSpace::World, ParticleSimulationSpace::Local}) {
        ParticleFixture f;
        f.system.main.simulationSpace = space;
        f.system.main.startSpeed = 1.0f;
        f.system.shape.shapeType = ParticleShapeType::MeshEdges;
        // Clockwise, to show the winding does not matter: a square from (4, 0) to (6, 2).
        f.system.shape.mesh = {{4.0f, 0.0f}, {4.0f, 2.0f}, {6.0f, 2.0f}, {6.0f, 0.0f}};
        f.node.transform().SetPosition({5.0f, -3.0f});

        f.system.Emit(40);

        // In local space the particles are stored relative to the node and have to be brought into
        // the world first. The mesh points are world positions in both cases, so the node at (5,
        // −3) does not shift the square.
        const Affine2 toWorld =
            space == ParticleSimulationSpace::Local ? f.node.transform().WorldMatrix() : Affine2{};
        for (const Particle& particle : f.system.particles()) {
            const Vec2 at = toWorld.Apply(particle.position) - Vec2{5.0f, 1.0f};
            // On a square of half side 1 around the origin, the larger of |x| and |y| is 1 along
            // the whole outline.
            const float edge = std::fmax(std::fabs(at.x), std::fabs(at.y));
            EXPECT_NEAR(edge, 1.0f, 1e-4f) << "on the outline";
            EXPECT_GT(Dot(toWorld.ApplyVector(particle.velocity), at), 0.0f) << "outwards";
        }
    }
}

TEST(ParticleShape, BurstSpreadRingsAreEven) {
    ParticleFixture f;
    f.system.shape.radius = 1.0f;
    // Without thickness the particles start on the rim, at radius 1.
    f.system.shape.radiusThickness = 0.0f;
    f.system.shape.arcMode = ParticleSpawnMode::BurstSpread;

    f.system.Emit(4);

    // A quarter turn apart, starting half a step in.
    for (int index = 0; index < 4; ++index) {
        // Angles of 45°, 135°, 225° and 315°, in the order of emission.
        const Vec2 expected = Rotate({1.0f, 0.0f}, 45.0f + 90.0f * static_cast<float>(index));
        EXPECT_NEAR(f.system.particles()[static_cast<size_t>(index)].position.x, expected.x, 1e-4f);
        EXPECT_NEAR(f.system.particles()[static_cast<size_t>(index)].position.y, expected.y, 1e-4f);
    }
}

TEST(ParticleShape, ConeFansOutAroundUp) {
    ParticleFixture f;
    f.system.shape.shapeType = ParticleShapeType::Cone;
    f.system.shape.angle = 30.0f;
    f.system.shape.radius = 0.5f;

    f.system.Emit(100);

    for (const Particle& particle : f.system.particles()) {
        // The arguments are swapped, x before y, to measure the angle from straight up and not
        // from the x axis.
        const float fromUp = std::atan2(particle.velocity.x, particle.velocity.y) * 180.0f / 3.14159265f;
        EXPECT_LE(std::fabs(fromUp), 30.0f + 1e-3f);
        EXPECT_LE(std::fabs(particle.position.x), 0.5f + 1e-5f);
        // Position and velocity share the sign of x: a particle right of the middle leans right,
        // one on the left leans left.
        EXPECT_GE(particle.position.x * particle.velocity.x, -1e-6f) << "tilted away from the middle";
    }
}

}  // namespace
