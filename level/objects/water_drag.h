#pragma once

#include "base/block_type.h"

class Rigidbody2D;

// How a body of a material moves in water: metal sinks, plastic floats, wood rises.
struct WaterDrag {
    static constexpr float ANGULAR_DRAG = 0.1f;
    // Out of the water again; the gravity scale keeps its water value.
    static constexpr float DRY_DRAG = 0.0f;
    static constexpr float DRY_ANGULAR_DRAG = 0.05f;

    float drag;
    float gravityScale;

    static constexpr WaterDrag Of(BlockMaterial material) {
        switch (material) {
            case BlockMaterial::Metal:
                return {4.0f, 1.0f};
            case BlockMaterial::Wood:
                return {3.0f, -1.0f};
            default:
                return {3.0f, 0.0f};
        }
    }

    // The body enters the water, or leaves it.
    static void Wet(Rigidbody2D& body, BlockMaterial material);
    static void Dry(Rigidbody2D& body);
};
