/*
 * Drops a red and a blue block and a red and a blue box through a red DeadZone, and checks that
 * colour alone decides which are destroyed.
 */
#include <gtest/gtest.h>

#include "base/theme_table.h"
#include "level/objects/block.h"
#include "level/objects/dead_zone.h"
#include "tests/level/objects/goal_world.h"

namespace {

// Starts the block at height 2 like the boxes, and sets its type before any frame runs.
Block& FallingBlock(GoalWorld& w, float x, BlockType type) {
    Node& node = w.game.scene().CreateNode("Block", &w.level);
    node.tag = "Block";
    node.transform().SetLocalPosition({x, 2.0f});
    node.AddComponent<Rigidbody2D>();
    node.AddComponent<BoxCollider2D>();
    Block& block = node.AddComponent<Block>();
    block.type = type;
    return block;
}

TEST(DeadZone, DestroysBlocksAndBoxesOfItsColourAndLetsOthersPass) {
    GoalWorld w;
    Node& zoneNode = w.game.scene().CreateNode("Hazard", &w.level);
    // The zone is 20 wide and centred at x = 0, so it lies under all four objects, dropped between
    // -3 and 3. As a trigger it does not hold up those it spares.
    zoneNode.AddComponent<BoxCollider2D>().SetSize({20.0f, 1.0f});
    zoneNode.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    DeadZone& zone = zoneNode.AddComponent<DeadZone>();
    zone.type = BlockType::Red;

    Block& redBlock = FallingBlock(w, -3.0f, BlockType::Red);
    Block& blueBlock = FallingBlock(w, -1.5f, BlockType::Blue);
    StarBox& redBox = w.Box({1.5f, 2.0f}, BlockType::Red);
    StarBox& blueBox = w.Box({3.0f, 2.0f}, BlockType::Blue);
    w.Run(1.2);

    // The zone takes its colour from its type; entry 7 is red.
    EXPECT_EQ(zone.mainColor, ThemeTable::Current().BlockColor(7));
    EXPECT_FALSE(redBlock.node().activeSelf());
    EXPECT_FALSE(redBox.node().activeSelf());
    EXPECT_TRUE(blueBlock.node().activeSelf());
    EXPECT_TRUE(blueBox.node().activeSelf());
    EXPECT_LT(blueBox.node().transform().position().y, -1.0f) << "it fell straight through";
    EXPECT_TRUE(w.map.popped.empty()) << "a destroyed box is not delivered";
    // One sound for the red block and one for the red box.
    EXPECT_EQ(w.sounds.Count(SFX::destroy), 2);
}

}  // namespace
