/*
 * Stores the layer pairs as one 32-bit mask per layer and writes each change to both rows, so a
 * lookup in either order needs one row.
 */
#pragma once

#include <array>
#include <cstdint>

// Which pairs of the 32 node layers collide; every pair does until told otherwise. Layers outside
// 0..31 collide with everything.
class LayerCollisionMatrix {
public:
    static constexpr int LAYER_COUNT = 32;

    LayerCollisionMatrix() { rows_.fill(0xFFFFFFFFu); }

    bool Collides(int a, int b) const {
        if (!IsLayer(a) || !IsLayer(b)) {
            return true;
        }
        return (rows_[static_cast<size_t>(a)] >> b & 1u) != 0;
    }

    void SetCollides(int a, int b, bool collide) {
        if (!IsLayer(a) || !IsLayer(b)) {
            return;
        }
        // SetCollides(3, 5, false) clears bit 5 of row 3 and bit 3 of row 5.
        Set(a, b, collide);
        Set(b, a, collide);
    }

    static bool IsLayer(int layer) { return layer >= 0 && layer < LAYER_COUNT; }

private:
    void Set(int row, int column, bool collide) {
        const uint32_t bit = 1u << column;
        uint32_t& mask = rows_[static_cast<size_t>(row)];
        mask = collide ? (mask | bit) : (mask & ~bit);
    }

    std::array<uint32_t, LAYER_COUNT> rows_{};
};
