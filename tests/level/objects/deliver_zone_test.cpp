/*
 * Checks how a DeliverZone sets itself up and how it moves between rest and pulse. SetUp finds the
 * collider and takes the colours and resting sizes, Check starts the pulse for a box, and once
 * that box is marked destroyed the zone lets go of it and eases back.
 */
#include <gtest/gtest.h>

#include "base/theme_table.h"
#include "tests/level/objects/goal_world.h"

namespace {

TEST(DeliverZone, SetUpMakesATriggerInTheZonesColours) {
    // With twelve icons the index expected below, 11, is the last one.
    GoalIconCount icons(12);
    GoalWorld w;
    Node& zoneNode = w.game.scene().CreateNode("Zone", &w.level);
    Node& area = w.game.scene().CreateNode("Area", &zoneNode);
    auto& box = area.AddComponent<BoxCollider2D>();
    Node& icon = w.game.scene().CreateNode("Icon", &zoneNode);
    icon.transform().SetLocalScale({0.7f, 0.7f});
    DeliverZone& zone = zoneNode.AddComponent<DeliverZone>();
    zone.type = BlockType::Green;
    // SetUp copies this into width.
    zone.lineStartWidth = 0.2f;
    zone.SetUp(w.map);

    EXPECT_TRUE(zone.isActive);
    EXPECT_EQ(zone.bc.Get(), &box) << "the box of a child";
    EXPECT_TRUE(box.isTrigger());
    EXPECT_EQ(zone.width, 0.2f);
    EXPECT_EQ(zone.iconIndex, 11);
    const Color green = ThemeTable::Current().BlockColor(5);
    EXPECT_EQ(zone.lineColor, (Color{green.r, green.g, green.b, 1.0f}));
    // The icon is a little darker than the line: its green is lowered by 0.15.
    EXPECT_FLOAT_EQ(zone.iconColor.g, green.g - 0.15f);
    EXPECT_EQ(zone.iconColor.a, 1.0f);
    EXPECT_EQ(zone.defaultScale, (Vec2{0.7f, 0.7f}));
}

TEST(DeliverZone, PulsesForItsBoxUntilThatBoxPopsEvenAfterItLeft) {
    GoalWorld w;
    DeliverZone& zone = w.Zone({0.0f, 10.0f}, {1.0f, 1.0f});
    Node& icon = *zone.icon;
    // Far from the zone, so no physical contact can start the pulse and only the call to Check
    // does.
    StarBox& box = w.Box({5.0f, 0.0f});
    w.Run(0.5);
    EXPECT_NEAR(zone.textureOffset.x, -0.2f * static_cast<float>(w.game.clock().time()), 1e-4f)
        << "scrolls backward while waiting";

    zone.Check(box);
    // One eighth wider than the resting 0.1.
    EXPECT_FLOAT_EQ(zone.lineStartWidth, 0.1125f);
    std::vector<float> scales;
    // Samples many frames, since a single one could catch the icon anywhere in its swing.
    for (int frame = 0; frame < 20; ++frame) {
        w.game.Step(GoalWorld::FRAME);
        scales.push_back(icon.transform().localScale().x);
    }
    EXPECT_EQ(zone.scrollSpeed, 0.3f);
    EXPECT_GT(*std::max_element(scales.begin(), scales.end()), 1.15f) << "the icon breathes";
    EXPECT_LT(*std::min_element(scales.begin(), scales.end()), 0.85f);
    EXPECT_EQ(zone.starBox.Get(), &box) << "the box is nowhere near the zone and still counts";

    // Set by hand in place of a real pop. The 3 s give the speed, width and scale time to ease
    // back, hence the tolerances.
    box.isDestroyed = true;
    w.Run(3.0);
    EXPECT_FALSE(zone.starBox);
    EXPECT_NEAR(zone.scrollSpeed, -0.2f, 0.01f);
    EXPECT_NEAR(zone.lineStartWidth, 0.1f, 0.001f);
    EXPECT_NEAR(icon.transform().localScale().x, 1.0f, 0.01f);
}

}  // namespace
