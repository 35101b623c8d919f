/*
 * Plays the same cut in two separately built games and compares one hash of the final body
 * positions and rotations. PlayOnce owns its fixture, so nothing but static state could carry over
 * from the first run to the second.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "platform/physics/rigidbody2d.h"
#include "platform/slicer/polygon_slicer.h"
#include "tests/level/level_fixture.h"

namespace {

// Hashes the bits of the float instead of a rounded value, so a drift in the last digit changes
// the result. The order of calls matters too.
uint64_t Mix(uint64_t hash, float value) {
    hash ^= std::bit_cast<uint32_t>(value);
    return hash * 1099511628211ull;
}

// Plays the fixture level, cuts the red block once, and hashes where every body is 3 s later.
uint64_t PlayOnce() {
    LevelFixture f;
    LevelMap& map = f.Start(GameMode::MoveTheBox, 1);
    f.Run(0.3);
    PolygonSlicer slicer(f.game.scene());
    const auto cuts = slicer.CutAll(
        {-2.3f, 6.0f}, {-1.8f, -2.0f}, PolygonSlicer::LayerBit(1), [&map](Node&) { map.MakeClone(); },
        nullptr);
    EXPECT_EQ(cuts.size(), 1u);
    f.Run(3.0);
    uint64_t hash = 14695981039346656037ull;
    int bodies = 0;
    for (Rigidbody2D* body : map.content->GetComponentsInChildren<Rigidbody2D>()) {
        hash = Mix(Mix(Mix(hash, body->position().x), body->position().y), body->rotation());
        ++bodies;
    }
    EXPECT_EQ(bodies, 3) << "two pieces and the stone";
    return hash;
}

TEST(Determinism, TheSameCutInFreshGamesEndsTheSame) {
    const uint64_t first = PlayOnce();
    EXPECT_EQ(PlayOnce(), first);
}

}  // namespace
