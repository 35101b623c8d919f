/*
 * Drops real blocks into a Collector and checks what reaches the rule of the level in play. The
 * collector adds up the fallen mass per colour, turns it into a percentage of the level's mass of
 * that colour and reports it to the rule, then hides the block if it has the target colour. A test
 * must attach a rule with PlayWith and fill in its mass per colour before the blocks fall.
 */
#include <gtest/gtest.h>

#include "level/level_map_mode2.h"
#include "level/objects/block.h"
#include "level/objects/collector.h"
#include "tests/level/objects/goal_world.h"

namespace {

// The destroy rule, also keeping every share the collector reports, of any colour.
class ShareRecorder : public ComponentBase<ShareRecorder, LevelMap_Mode2> {
public:
    // Kept in order of arrival, with the percentage as it was passed in.
    std::vector<std::pair<BlockType, float>> reports;
    void OnBlockDetroyed(Block& block, float mass) override {
        reports.emplace_back(block.type, mass);
        // The destroy rule counts only its own colour, so the call is recorded first and then
        // passed on unchanged.
        LevelMap_Mode2::OnBlockDetroyed(block, mass);
    }
};

// The GoalWorld base is built first, so game exists when MakeCollector runs, and collector can be
// looked up only after collectorNode.
struct CollectorWorld : GoalWorld {
    Node& collectorNode = MakeCollector();
    Collector& collector = *collectorNode.GetComponent<Collector>();

    // Four areas: left, right, bottom, and the sized one across the bottom as well.
    Node& MakeCollector() {
        Node& node = game.scene().CreateNode("Collector");
        node.tag = "Collector";
        node.transform().SetLocalPosition({0.0f, -5.0f});
        // The order matters: SetCollector moves the box at index 3, so the sized area has to be
        // added last. All four are in place before the Collector is added.
        for (auto [offset, size] : {std::pair{Vec2{-10.0f, 5.0f}, Vec2{1.0f, 10.0f}},
                                    std::pair{Vec2{10.0f, 5.0f}, Vec2{1.0f, 10.0f}},
                                    std::pair{Vec2{0.0f, -1.0f}, Vec2{20.0f, 1.0f}},
                                    std::pair{Vec2{0.0f, 0.0f}, Vec2{20.0f, 1.0f}}}) {
            auto& area = node.AddComponent<BoxCollider2D>();
            area.SetOffset(offset);
            area.SetSize(size);
            area.SetIsTrigger(true);
        }
        node.AddComponent<Collector>();
        return node;
    }

    template <class Rule>
    Rule& PlayWith() {
        // Each rule gets a node of this same name, so when the collector ignores LevelMap_Mode3 it
        // is the rule and not the name that decides.
        Node& node = game.scene().CreateNode("Level_Destroy_5");
        Rule& rule = node.AddComponent<Rule>();
        collector.selectedLevelMap = &rule;
        return rule;
    }

    Block& Falling(Vec2 at, BlockType type, float mass) {
        Node& node = game.scene().CreateNode("Block", &level);
        node.tag = "Block";
        node.transform().SetLocalPosition(at);
        node.AddComponent<Rigidbody2D>().SetMass(mass);
        node.AddComponent<BoxCollider2D>();
        Block& block = node.AddComponent<Block>();
        block.type = type;
        return block;
    }
};

TEST(Collector, ReportsEachColoursShareAndHidesOnlyTheTargetColour) {
    CollectorWorld w;
    auto& rule = w.PlayWith<ShareRecorder>();
    rule.type = BlockType::Red;
    // The qualified name picks the mass per colour kept in LevelMap. One of 4 red units gives 25
    // percent, and one of 2 blue units gives 50.
    rule.LevelMap::totalMass = {{BlockType::Red, 4.0f}, {BlockType::Blue, 2.0f}};
    // Red starts one unit lower than blue, so it lands first and the order of the reports is
    // fixed.
    Block& red = w.Falling({-2.0f, 0.0f}, BlockType::Red, 1.0f);
    Block& blue = w.Falling({2.0f, 1.0f}, BlockType::Blue, 1.0f);
    w.Run(1.2);

    ASSERT_EQ(rule.reports.size(), 2u);
    EXPECT_EQ(rule.reports[0], (std::pair{BlockType::Red, 25.0f}));
    EXPECT_EQ(rule.reports[1], (std::pair{BlockType::Blue, 50.0f}));
    EXPECT_EQ(rule.currentTotalMass, 25.0f);
    EXPECT_FALSE(red.node().activeSelf()) << "the target colour is hidden 0.1 s after it falls in";
    EXPECT_TRUE(blue.node().activeSelf()) << "others stay";
    // Only this effect is counted, as others may be recorded too. Each of the two blocks gets one,
    // whatever its colour.
    int fireworks = 0;
    for (const auto& shown : w.effects.shown) {
        fireworks += shown.type == EffectType::FireworkDestroy ? 1 : 0;
    }
    EXPECT_EQ(fireworks, 2);
}

TEST(Collector, ABlockTouchingTwoAreasCountsOnce) {
    CollectorWorld w;
    auto& rule = w.PlayWith<ShareRecorder>();
    rule.type = BlockType::Red;
    rule.LevelMap::totalMass = {{BlockType::Red, 4.0f}};
    // Moves the fourth area so that the falling block meets it as well as the bottom one.
    w.collector.SetCollector(-0.5f);
    w.Falling({0.0f, 0.0f}, BlockType::Red, 1.0f);
    w.Run(1.5);
    EXPECT_EQ(rule.reports.size(), 1u);
    // Masses are kept times 100, so one unit is 100; counting it twice would give 200.
    EXPECT_EQ(w.collector.totalMass[BlockType::Red], 100.0f);
}

TEST(Collector, IgnoresEverythingInOtherModes) {
    CollectorWorld w;
    auto& rule = w.PlayWith<LevelMap_Mode3>();
    // If it were counted, this block would be the whole red mass.
    rule.LevelMap::totalMass = {{BlockType::Red, 1.0f}};
    Block& red = w.Falling({0.0f, 0.0f}, BlockType::Red, 1.0f);
    w.Run(1.5);
    EXPECT_TRUE(w.collector.totalMass.empty());
    EXPECT_TRUE(red.node().activeSelf());
    EXPECT_TRUE(w.effects.shown.empty());
}

TEST(Collector, NinetyNinePercentOrMoreIsAll) {
    // The total is 4, so 394 gives 98.5 and stays as it is, while 398 gives 99.5 and is raised to
    // 100.
    const std::vector<std::pair<float, float>> takenToReport = {
        {100.0f, 25.0f}, {394.0f, 98.5f}, {398.0f, 100.0f}, {400.0f, 100.0f}};
    for (const auto& [taken, reported] : takenToReport) {
        EXPECT_FLOAT_EQ(Collector::Percentage(taken, 4.0f), reported) << taken;
    }
}

TEST(Collector, TheLevelSizesTheFourthAreaAndTheFlowEmptiesIt) {
    CollectorWorld w;
    w.collector.SetCollector(Collector::SizeFor(GameMode::challenge));
    // Only the height of the area depends on the mode: 1.3 for challenge and 0.6 for
    // DestroyTheShapes.
    EXPECT_EQ(w.collector.bc[3]->offset(), (Vec2{0.0f, 1.3f}));
    w.collector.SetCollector(Collector::SizeFor(GameMode::DestroyTheShapes));
    EXPECT_EQ(w.collector.bc[3]->offset(), (Vec2{0.0f, 0.6f}));

    w.collector.totalMass[BlockType::Red] = 50.0f;
    w.collector.Clean();
    EXPECT_TRUE(w.collector.totalMass.empty());
}

}  // namespace
