#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/core/vec2.h"

enum class ParticleShapeType {
    // Out from the centre, within `arc` degrees counter-clockwise from the x axis.
    Circle,
    // Up the node's y axis from a base `radius` wide, fanning out by up to `angle` degrees.
    Cone,
    // Anywhere in a unit square (sized by `shapeScale`), upwards.
    Box,
    // Along the x axis from −radius to radius, upwards.
    Edge,
    // Along the edges of `mesh`, a closed outline in world units, outwards.
    MeshEdges,
};

// Where along an arc, edge or outline the next particle starts.
enum class ParticleSpawnMode {
    Random,
    // Sweeps along at `modeSpeed` rounds per second.
    Loop,
    // Sweeps there and back at `modeSpeed` rounds per second.
    PingPong,
    // Spreads the particles of one emission evenly.
    BurstSpread,
};

// Where new particles start and which way they go. The shape lives in the node's frame, scaled by
// `shapeScale`, turned by `shapeRotation` degrees and moved by `shapeOffset`; a mesh outline is already in
// the world.
struct ShapeModule {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float radius = 1.0f;
    // 0 starts particles on the rim of a circle or cone, 1 anywhere inside.
    float radiusThickness = 1.0f;
    float arc = 360.0f;
    ParticleSpawnMode arcMode = ParticleSpawnMode::Random;
    // How particles spread along an edge or a mesh outline.
    ParticleSpawnMode radiusMode = ParticleSpawnMode::Random;
    float modeSpeed = 1.0f;
    // Degrees either side of straight up.
    float angle = 25.0f;
    std::vector<Vec2> mesh;
    Vec2 shapeScale{1.0f, 1.0f};
    float shapeRotation = 0.0f;
    Vec2 shapeOffset;
    // 0 keeps the shape's direction, 1 sends particles in any direction.
    float randomDirection = 0.0f;
};

// Which particle of an emission is being placed, and when.
struct SpawnCursor {
    int index = 0;
    int count = 1;
    float time = 0.0f;
};

// A start position and a unit direction, in the shape's frame unless `inWorld`.
struct ShapeSample {
    Vec2 position;
    Vec2 direction{0.0f, 1.0f};
    bool inWorld = false;
};

ShapeSample SampleShape(const ShapeModule& shape, Random& random, const SpawnCursor& cursor);
