#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

class Collider2D;

// Keeps the nearest piece along a ray among the allowed layers.
class ClosestRayHit final : public b2RayCastCallback {
public:
    explicit ClosestRayHit(uint32_t layerMask) : layerMask_(layerMask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override;

    b2Fixture* fixture = nullptr;
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};
    float fraction = 1.0f;

private:
    uint32_t layerMask_;
};

// Gathers the pieces of the allowed layers whose bounding boxes meet a box.
class FixturesInBox final : public b2QueryCallback {
public:
    explicit FixturesInBox(uint32_t layerMask) : layerMask_(layerMask) {}

    bool ReportFixture(b2Fixture* fixture) override;

    std::vector<b2Fixture*> fixtures;

private:
    uint32_t layerMask_;
};

// Whether a node layer is in a mask (layers outside 0..31 are in every mask).
bool InLayerMask(int layer, uint32_t layerMask);
