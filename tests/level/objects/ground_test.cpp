/*
 * Steps a game once with two Ground nodes, one with a box collider and one without, and checks
 * that the first gets a mesh in its material while the second gets only a log line.
 */
#include <gtest/gtest.h>

#include "level/objects/ground.h"
#include "platform/engine/game.h"
#include "platform/physics/box_collider2d.h"
#include "platform/slicer/piece_mesh.h"

namespace {

TEST(Ground, FillsItsOutlineInItsMaterial) {
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    Node& node = game.scene().CreateNode("Ground");
    node.AddComponent<BoxCollider2D>().SetSize({4.0f, 1.0f});
    Ground& ground = node.AddComponent<Ground>();
    ground.material = {0.4f, 0.3f, 0.2f, 1.0f};
    ground.materialScale = {0.5f, 0.5f};
    Node& bare = game.scene().CreateNode("Bare");
    bare.AddComponent<Ground>();
    game.Step(1.0 / 60.0);

    const auto* fill = node.GetComponent<PieceMesh>();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->fillColor, ground.material);
    EXPECT_EQ(fill->mesh.vertices.size(), 4u);
    EXPECT_EQ(fill->mesh.indices.size(), 6u);
    EXPECT_EQ(ground.GetPolygon().size(), 4u);
    // Each u is the vertex's x times materialScale.x: at x = 2, the right edge of the 4-wide box,
    // u is 1.
    for (size_t i = 0; i < fill->mesh.vertices.size(); ++i) {
        EXPECT_FLOAT_EQ(fill->mesh.uvs[i].x, fill->mesh.vertices[i].x * 0.5f);
    }
    EXPECT_EQ(bare.GetComponent<PieceMesh>(), nullptr);
    EXPECT_TRUE(game.log().Contains("Ground 'Bare' has no outline"));
}

}  // namespace
