/*
 * Tests one Block in a small world of its own, with recorders standing in for the sound and effect
 * managers. Contacts and triggers are mostly sent by calling the block's callbacks directly, after
 * a first frame has run, while gravity, delays and the pause are tested by stepping the game.
 * Dust, drop sound and the impact gate canDropSFX hang together: a hard impact closes the gate,
 * and contacts are ignored until it opens again.
 */
#include <gtest/gtest.h>

#include "base/theme_table.h"
#include "level/objects/block.h"
#include "platform/engine/game.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/collision2d.h"
#include "tests/support/recording_services.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Members are built in the order they are declared, and the later ones use the earlier: AddBlock
// needs node and body, and everything needs game. Keep that order when adding members.
struct BlockWorld {
    Game game{Game::Settings{.profilePath = "", .seed = 5, .captureLog = true}};
    Node& services = game.scene().CreateNode("Services");
    RecordingSoundManager& sounds = services.AddComponent<RecordingSoundManager>();
    RecordingEffectManager& effects = services.AddComponent<RecordingEffectManager>();
    Node& ground = MakeGround();
    Node& node = game.scene().CreateNode("Block");
    Rigidbody2D& body = node.AddComponent<Rigidbody2D>();
    Block& block = AddBlock();

    Node& MakeGround() {
        Node& made = game.scene().CreateNode("Ground");
        made.tag = "Ground";
        // Far enough below that the block, which falls little more than a unit in the half second
        // of the longest run, does not reach it. Contacts with it come from Hit alone.
        made.transform().SetLocalPosition({0.0f, -20.0f});
        made.AddComponent<BoxCollider2D>();
        return made;
    }

    Block& AddBlock() {
        // 4 kg is heavy enough to raise dust, while the 2 kg used further down is not.
        body.SetMass(4.0f);
        node.AddComponent<BoxCollider2D>();
        Block& added = node.AddComponent<Block>();
        added.type = BlockType::Orange;
        return added;
    }

    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number loses no
        // frame. For example, 0.12 s is 7.2 frames and runs 7.
        for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5); ++i) {
            game.Step(FRAME);
        }
    }

    Collision2D Hit(int points, Vec2 relativeVelocity) {
        Collision2D collision;
        collision.collider = ground.GetComponent<Collider2D>();
        collision.node = &ground;
        collision.relativeVelocity = relativeVelocity;
        for (int i = 0; i < points; ++i) {
            // Contact i lies at x = i, so the x of a recorded effect tells which contact it was
            // raised at.
            collision.contacts.push_back({{static_cast<float>(i), 0.0f}, {0.0f, 1.0f}, 0.0f});
        }
        return collision;
    }
};

struct DustCase {
    int points;
    std::vector<float> dustAt;

    // Lets the test framework print a case by its number of points instead of its raw bytes.
    friend void PrintTo(const DustCase& dust, std::ostream* out) { *out << dust.points << " points"; }
};

class HardImpact : public testing::TestWithParam<DustCase> {};

TEST_P(HardImpact, RaisesDustAtChosenPointsAndClosesTheGate) {
    BlockWorld w;
    w.game.Step(FRAME);
    w.block.OnCollisionEnter2D(w.Hit(GetParam().points, {0.0f, -5.0f}));

    // The order of the effects counts as well, since the two lists are compared element by
    // element.
    std::vector<float> dustAt;
    for (const auto& shown : w.effects.shown) {
        EXPECT_EQ(shown.type, EffectType::dirtEffect);
        EXPECT_FLOAT_EQ(shown.strength, 20.0f);
        dustAt.push_back(shown.position.x);
    }
    EXPECT_EQ(dustAt, GetParam().dustAt);
    EXPECT_FALSE(w.block.canDropSFX) << "the impact gate closes whatever the dust";
    // Seven frames, about 0.117 s, go just past the 0.1 s for which the gate stays closed.
    w.Run(0.12);
    EXPECT_TRUE(w.block.canDropSFX) << "and opens again 0.1 s later";
}

// One or two contacts raise dust at each of them, and four at none. Seven raise it at the first,
// the last and the middle, in that order: 0, 6 and 7 / 2 = 3.
INSTANTIATE_TEST_SUITE_P(Block, HardImpact,
                         testing::Values(DustCase{1, {0}}, DustCase{2, {0, 1}}, DustCase{4, {}},
                                         DustCase{7, {0, 6, 3}}));

TEST(Block, SoftImpactsLightBlocksAndOtherTagsRaiseNoDust) {
    BlockWorld w;
    w.game.Step(FRAME);
    // Too slow for dust, and the gate stays open, so the next contact is not turned away for that
    // reason.
    w.block.OnCollisionEnter2D(w.Hit(1, {0.0f, -1.0f}));
    EXPECT_TRUE(w.effects.shown.empty());
    EXPECT_TRUE(w.block.canDropSFX);

    w.ground.tag = "Wall";
    w.block.OnCollisionEnter2D(w.Hit(1, {0.0f, -10.0f}));
    EXPECT_TRUE(w.effects.shown.empty());

    w.ground.tag = "Ground";
    // The tag and the speed would now do; only the mass is too low.
    w.body.SetMass(2.0f);
    w.block.OnCollisionEnter2D(w.Hit(1, {0.0f, -10.0f}));
    EXPECT_TRUE(w.effects.shown.empty()) << "a light block never raises dust";
}

TEST(Block, DropSoundFollowsTheImpactAndTheGate) {
    BlockWorld w;
    w.block.canMakeSound = true;
    w.game.Step(FRAME);
    w.body.SetVelocity({0.0f, -3.0f});
    // This soft contact leaves the gate open for the hard one after it, which closes it. No frame
    // runs in between, so the gate is still shut for the third contact.
    w.block.OnCollisionEnter2D(w.Hit(1, {0.0f, -1.0f}));
    w.block.OnCollisionEnter2D(w.Hit(1, {0.0f, -5.0f}));
    ASSERT_EQ(w.sounds.requests.size(), 2u);
    EXPECT_FLOAT_EQ(w.sounds.requests[0].volume, 0.1f) << "4 kg at 1 m/s is clamped up";
    EXPECT_FLOAT_EQ(w.sounds.requests[1].volume, 0.3f) << "and 4 kg at 5 m/s down";

    w.block.OnCollisionEnter2D(w.Hit(1, {0.0f, -5.0f}));
    EXPECT_EQ(w.sounds.requests.size(), 2u) << "a closed gate ignores the contact, sound included";
}

TEST(Block, OwnGravityReplacesTheWorldsOnlyWhenNotDown) {
    BlockWorld down;
    down.Run(0.5);
    EXPECT_FALSE(down.block.isEffectByCustomGravity);
    // Half a second of the world's gravity gives about -4.9.
    EXPECT_LT(down.body.velocity().y, -4.0f);

    BlockWorld up;
    // Set before the first frame runs. The block then switches the body's gravity scale to 0, so
    // that only its own upward pull acts and the world's does not work against it.
    up.block.gravityType = Block::GravityType::Up;
    up.Run(0.5);
    EXPECT_TRUE(up.block.isEffectByCustomGravity);
    EXPECT_FLOAT_EQ(up.body.gravityScale(), 0.0f);
    EXPECT_GT(up.body.velocity().y, 4.0f);
}

TEST(Block, WaterFollowsTheMaterialAndLeavesTheGravityScale) {
    BlockWorld w;
    w.block.material = BlockMaterial::Wood;
    w.game.Step(FRAME);
    Node& water = w.game.scene().CreateNode("Water");
    water.tag = "Underwater";
    auto& area = water.AddComponent<BoxCollider2D>();
    area.SetIsTrigger(true);

    w.block.OnTriggerEnter2D(area);
    // In water wood gets more drag and a gravity scale of -1, which makes it rise. Leaving puts
    // both drags back, but the scale stays at -1.
    EXPECT_FLOAT_EQ(w.body.drag(), 3.0f);
    EXPECT_FLOAT_EQ(w.body.angularDrag(), 0.1f);
    EXPECT_FLOAT_EQ(w.body.gravityScale(), -1.0f);
    w.block.OnTriggerExit2D(area);
    EXPECT_FLOAT_EQ(w.body.drag(), 0.0f);
    EXPECT_FLOAT_EQ(w.body.angularDrag(), 0.05f);
    EXPECT_FLOAT_EQ(w.body.gravityScale(), -1.0f);
}

TEST(Block, DestroyShowsItsEffectWhereItIsATenthOfASecondLater) {
    BlockWorld w;
    // Without gravity the block stays at (3, 4), so the effect's position can be checked exactly
    // although it appears later than the call.
    w.body.SetGravityScale(0.0f);
    w.node.transform().SetLocalPosition({3.0f, 4.0f});
    w.game.Step(FRAME);
    w.block.Destroy();
    w.Run(0.05);
    EXPECT_TRUE(w.node.activeSelf());
    w.Run(0.1);
    EXPECT_FALSE(w.node.activeSelf());
    ASSERT_EQ(w.effects.shown.size(), 1u);
    EXPECT_EQ(w.effects.shown[0].type, EffectType::EffectMesh);
    EXPECT_NEAR(w.effects.shown[0].position.x, 3.0f, 1e-4f);
    // Entry 3 is the colour of Orange, the type AddBlock gives the block.
    EXPECT_EQ(w.effects.shown[0].color, ThemeTable::Current().BlockColor(3));
    EXPECT_EQ(w.sounds.Count(SFX::destroy), 1);
}

TEST(Block, SleepsThroughTheAppearancePauseThenWakes) {
    BlockWorld w;
    // At time scale 0 the block takes its body out of the simulation, and the first frame with the
    // clock running puts it back.
    w.game.clock().SetTimeScale(0.0f);
    w.game.Step(FRAME);
    EXPECT_FALSE(w.body.simulated());
    w.game.clock().SetTimeScale(1.0f);
    w.game.Step(FRAME);
    EXPECT_TRUE(w.body.simulated());
}

}  // namespace
