/*
 * Goal boxes are put in a small simulated world and checked for when and how they count as
 * delivered: by matching zones, by beams, or not at all when a hazard destroys them. GoalWorld
 * supplies the map, physics and recorders; tests place a box, advance frames with Step, Run,
 * RunUntil or Beam, then read the box's fields, w.map.popped and the recorded sounds and effects.
 * A moving box needs about one second of contact and a resting one about a fifth of a second, so
 * the motion has to be settled before time is measured. Set-up happens while w.Box makes the box,
 * so map values it reads must be in place first.
 */
#include <gtest/gtest.h>

#include "base/theme_table.h"
#include "level/objects/light_bulb.h"
#include "level/objects/star_box_pumpkin.h"
#include "tests/level/objects/goal_world.h"

namespace {

// Counts over everything recorded since the world was made, so the result is a running total and
// not the effects of the latest step.
int Shown(const RecordingEffectManager& effects, EffectType type) {
    int count = 0;
    for (const auto& shown : effects.shown) {
        count += shown.type == type ? 1 : 0;
    }
    return count;
}

// A box floating without gravity that drifts to the right, so it never comes to rest.
StarBox& DriftingBox(GoalWorld& w, Vec2 at, BlockType type = BlockType::Default) {
    // A frame runs before the body is changed because the first frame is where a box passes its
    // initVelocity to the body; gravity and speed are then set on a box that has already started.
    StarBox& box = w.Box(at, type);
    w.game.Step(GoalWorld::FRAME);
    box.body->SetGravityScale(0.0f);
    box.body->SetVelocity({1.5f, 0.0f});
    return box;
}

TEST(StarBox, MovingThroughItsZoneItPopsAfterOneSecondInside) {
    GoalWorld w;
    // The zone reaches from x = 1 to x = 5. At 1.5 per second that takes more than two seconds to
    // cross, so the one-second count ends while the box is still inside and moving.
    w.Zone({3.0f, 0.0f}, {4.0f, 2.0f});
    StarBox& box = DriftingBox(w, {0.0f, 0.0f});

    ASSERT_LT(w.RunUntil([&box] { return box.isStay; }, 2.0), 2.0) << "the box reaches the zone";
    // 0.9 s and then 0.15 s more put the checks at 0.9 and 1.05, on either side of the one-second
    // mark.
    w.Run(0.9);
    EXPECT_TRUE(w.map.popped.empty());
    EXPECT_TRUE(box.stayAnimation);
    w.Run(0.15);
    ASSERT_EQ(w.map.popped.size(), 1u) << "popped while still moving through";
    EXPECT_TRUE(box.isDestroyed);
    EXPECT_FALSE(box.isStay);
    EXPECT_GT(box.body->velocity().x, 1.0f);
    EXPECT_EQ(box.animationTrigger, "Pop");
    EXPECT_EQ(w.sounds.Count(SFX::pop), 1);

    // Another 1.5 s is longer than a full count, so a countdown that began again after the pop
    // would add a second entry.
    w.Run(1.5);
    EXPECT_EQ(w.map.popped.size(), 1u) << "reported once";
}

TEST(StarBox, AtRestInItsZoneItPopsAboutAFifthOfASecondLater) {
    GoalWorld w;
    w.Floor(0.0f);
    w.Zone({0.0f, 0.75f}, {3.0f, 1.5f});
    StarBox& box = w.Box({0.0f, 0.4f});
    // The time runs from the making of the box and so includes its first frames, which is why the
    // check is a range and not an exact value.
    const double popped = w.RunUntil([&w] { return !w.map.popped.empty(); }, 2.0);
    EXPECT_GT(popped, 0.12);
    EXPECT_LT(popped, 0.25);
    EXPECT_TRUE(box.isDestroyed);
}

TEST(StarBox, AZoneOfAnotherColourDoesNothing) {
    GoalWorld w;
    w.Floor(0.0f);
    DeliverZone& zone = w.Zone({0.0f, 0.75f}, {3.0f, 1.5f}, BlockType::Red);
    StarBox& box = w.Box({0.0f, 0.4f}, BlockType::Blue);
    // Two seconds is far beyond the fifth of a second that a resting box needs in a zone of its
    // own colour.
    w.Run(2.0);
    EXPECT_FALSE(box.isStay);
    EXPECT_FALSE(box.isDestroyed);
    EXPECT_TRUE(w.map.popped.empty());
    EXPECT_FALSE(zone.starBox) << "the zone never hears of it";
}

TEST(StarBox, LeavingItsZoneStopsTheCountdown) {
    GoalWorld w;
    w.Zone({1.5f, 0.0f}, {0.2f, 2.0f});
    StarBox& box = DriftingBox(w, {0.0f, 0.0f});
    ASSERT_LT(w.RunUntil([&box] { return box.isStay; }, 2.0), 2.0);
    // The wait is twice the one-second count, so a countdown that survived the exit would have
    // popped the box by now.
    w.Run(2.0);
    EXPECT_FALSE(box.isStay) << "at 1.5 m/s the box is through the narrow zone within 0.7 s";
    EXPECT_FALSE(box.stayAnimation);
    EXPECT_TRUE(w.map.popped.empty());
}

// One interrupted beam: half a second of light, a pause of gap seconds, then light again until the
// box is delivered.
struct BeamGap {
    double gap;
    // Beam time after the gap that delivers the box.
    double delivers;
};

class LaserGap : public testing::TestWithParam<BeamGap> {};

TEST_P(LaserGap, AShortGapKeepsCountingALongOneStartsOver) {
    GoalWorld w;
    // There is no zone here, and the drift keeps the box under the one-second rule instead of the
    // much shorter one for resting boxes.
    StarBox& box = DriftingBox(w, {0.0f, 0.0f});
    w.Beam(box, 0.5);
    w.Run(GetParam().gap);
    // The second beam stops 0.1 s short of the expected delivery and the third ends 0.05 s past
    // it, so the pop must fall within those 0.15 s.
    w.Beam(box, GetParam().delivers - 0.1);
    EXPECT_TRUE(w.map.popped.empty());
    w.Beam(box, 0.15);
    EXPECT_EQ(w.map.popped.size(), 1u);
}

// After a gap of 0.05 the count has gone on through the pause: 0.5 + 0.05 + 0.45 makes one second.
// After a gap of 0.2 the first half second is lost and the full 1.0 is needed again.
INSTANTIATE_TEST_SUITE_P(StarBox, LaserGap, testing::Values(BeamGap{0.05, 0.45}, BeamGap{0.2, 1.0}));

TEST(StarBox, ABeamOnARestingBoxDeliversItSoon) {
    GoalWorld w;
    w.Floor(0.0f);
    StarBox& box = w.Box({0.0f, 0.4f});
    // The box is given time to settle first, so the short count applies: nothing at 0.12 s of
    // beam, delivered by 0.22 s.
    w.Run(0.3);
    w.Beam(box, 0.12);
    EXPECT_TRUE(w.map.popped.empty());
    w.Beam(box, 0.1);
    EXPECT_EQ(w.map.popped.size(), 1u);
}

TEST(StarBox, SetUpColoursTheBoxAndPicksTheLevelsIcon) {
    GoalIconCount icons(12);
    GoalWorld w;
    // This must be set before the boxes are made, as they take their colours then. A Default box
    // uses the theme entry one past the mode, so modeIndex 2 gives entry 3.
    w.map.modeIndex = 2;
    StarBox& red = w.Box({0.0f, 0.0f}, BlockType::Red);
    StarBox& plain = w.Box({2.0f, 0.0f});

    EXPECT_EQ(red.boxColor, ThemeTable::Current().BlockColor(7));
    EXPECT_EQ(red.iconColor, red.boxColor);
    EXPECT_EQ(plain.boxColor, ThemeTable::Current().BlockColor(3)) << "Default takes the mode's colour";
    EXPECT_EQ(red.iconIndex, 11) << "level 12 of 12 icons";
    EXPECT_TRUE(red.node().GetChild(1)->activeSelf());
}

// Builds the figure a rescue box carries. It starts inactive, with a kinematic body and a disabled
// collider, so that showing it and setting it free are visible changes. Tests fetch the sign as
// child 1, so the picture must be created before it.
Node& AddFigure(GoalWorld& w, StarBox& box) {
    Node& figure = w.game.scene().CreateNode("Figure", &box.node());
    figure.SetActive(false);
    w.game.scene().CreateNode("Figure picture", &figure);
    w.game.scene().CreateNode("Sign", &figure);
    // The tilt gives the release something to undo: the rotation is expected to be zero once the
    // figure is free.
    figure.transform().SetLocalRotation(30.0f);
    figure.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    figure.AddComponent<BoxCollider2D>().SetEnabled(false);
    return figure;
}

TEST(StarBox, ARescueBoxShowsItsFigureAndSetsItFreeWhenItPops) {
    GoalWorld w;
    w.Floor(-0.4f);
    StarBox& box = w.Box({0.0f, 0.0f});
    box.isRescue = true;
    Node& figure = AddFigure(w, box);
    // w.Box already set the box up as an ordinary one, so set-up has to run again now that the
    // rescue flag and the figure exist.
    box.SetUp(w.map);
    EXPECT_FALSE(box.node().GetChild(1)->activeSelf()) << "no icon";
    EXPECT_TRUE(figure.activeSelf());

    w.RunUntil(
        [&box] {
            // The condition also does work: it renews the beam at every check, which keeps the
            // count going until the box is destroyed. A timeout shows up in the assertion after
            // the loop.
            box.HitByLaser();
            return box.isDestroyed;
        },
        1.0);
    ASSERT_TRUE(box.isDestroyed);
    EXPECT_EQ(figure.parent(), &w.level) << "the figure stays when the box goes";
    EXPECT_EQ(figure.transform().localRotation(), 0.0f);
    EXPECT_EQ(box.figureAnimation, "Win1");
    EXPECT_EQ(figure.GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_TRUE(figure.GetComponent<BoxCollider2D>()->enabled());
    w.game.Step(GoalWorld::FRAME);
    EXPECT_GT(figure.GetComponent<Rigidbody2D>()->velocity().y, 2.0f) << "it jumps out";
    EXPECT_EQ(Shown(w.effects, EffectType::StarBoxIcon), 0) << "no icon flies out of a rescue box";
    EXPECT_EQ(Shown(w.effects, EffectType::Explode), 1);
}

TEST(StarBox, TheRescueSignGrowsHoldsAndShrinks) {
    GoalWorld w;
    w.Floor(-0.4f);
    StarBox& box = w.Box({0.0f, 0.0f});
    box.isRescue = true;
    Node& sign = *AddFigure(w, box).GetChild(1);
    box.SetUp(w.map);

    // Times since set-up: at 0.45 s the sign still has full size, at 0.55 s it has restarted from
    // small, by 1.05 s it is grown, at 2.25 s it still holds, and by 2.75 s it is gone.
    w.Run(0.45);
    EXPECT_EQ(sign.transform().localScale().x, 1.0f);
    w.Run(0.1);
    EXPECT_LT(sign.transform().localScale().x, 0.5f) << "it starts from nothing";
    w.Run(0.5);
    EXPECT_GE(sign.transform().localScale().x, 0.98f);
    w.Run(1.2);
    EXPECT_GE(sign.transform().localScale().x, 0.98f) << "held";
    w.Run(0.5);
    EXPECT_EQ(sign.transform().localScale().x, 0.0f);
}

TEST(StarBox, EveryAppearanceEndsWithThePartsAtFullSizeAndOneBuzzPerLevel) {
    GoalWorld w;
    w.Floor(-0.4f);
    std::vector<StarBox*> boxes;
    for (int i = 0; i < 8; ++i) {
        StarBox& box = w.Box({static_cast<float>(i), 0.0f});
        // A size other than 1 shows that the appearance returns a part to its own scale and not to
        // a fixed one.
        box.node().GetChild(0)->transform().SetLocalScale({1.2f, 1.2f});
        boxes.push_back(&box);
    }
    w.Run(1.0);
    for (StarBox* box : boxes) {
        EXPECT_EQ(box->node().GetChild(0)->transform().localScale(), (Vec2{1.2f, 1.2f}));
        EXPECT_EQ(box->node().GetChild(1)->transform().localScale(), (Vec2{1.0f, 1.0f}));
    }
    // Coins are exact, one for each of the eight boxes. The kind of appearance can differ between
    // boxes, so smoke and lightning are only compared with bounds.
    EXPECT_EQ(Shown(w.effects, EffectType::Coin2), 8);
    EXPECT_GT(Shown(w.effects, EffectType::WhiteSmokeAppear), 0) << "some grew out of smoke";
    EXPECT_GE(Shown(w.effects, EffectType::WhiteSmokeAppear), Shown(w.effects, EffectType::LightingAppear));
    EXPECT_EQ(w.sounds.Count(SFX::neonBuzz), 1);
}

TEST(StarBox, ABoxFromARewindSnapshotKeepsItsMotionAndDoesNotAppearAgain) {
    GoalWorld w;
    StarBox& box = w.Box({0.0f, 0.0f});
    // Both speeds must be set before the first frame, which moves them to the body and then clears
    // them so they are not applied twice.
    box.initVelocity = {2.0f, -1.0f};
    box.initAngularVelocity = 45.0f;
    box.node().GetChild(0)->transform().SetLocalScale({1.2f, 1.2f});
    w.game.Step(GoalWorld::FRAME);
    box.body->SetGravityScale(0.0f);

    // Just x is compared, because that frame ran before gravity was switched off and y may have
    // changed.
    EXPECT_NEAR(box.body->velocity().x, 2.0f, 1e-3f);
    EXPECT_NEAR(box.body->angularVelocity(), 45.0f, 0.1f);
    EXPECT_EQ(box.initVelocity, Vec2{});
    EXPECT_EQ(box.initAngularVelocity, 0.0f);
    w.Run(1.0);
    EXPECT_EQ(box.node().GetChild(0)->transform().localScale(), (Vec2{1.2f, 1.2f}));
    EXPECT_TRUE(w.effects.shown.empty());
    EXPECT_EQ(w.sounds.Count(SFX::neonBuzz), 0);
}

TEST(StarBox, SleepsThroughTheAppearancePause) {
    GoalWorld w;
    // With the clock stopped before the box is made, frames still pass but its body stays out of
    // the simulation. The fall below 4.8 later proves that it really moves again.
    w.game.clock().SetTimeScale(0.0f);
    StarBox& box = w.Box({0.0f, 5.0f});
    w.Run(0.2);
    EXPECT_FALSE(box.body->simulated());
    w.game.clock().SetTimeScale(1.0f);
    w.Run(0.3);
    EXPECT_TRUE(box.body->simulated());
    EXPECT_LT(box.node().transform().position().y, 4.8f);
}

TEST(StarBox, AHazardBlowsItUpUnreported) {
    GoalWorld w;
    StarBox& box = w.Box({1.0f, 2.0f}, BlockType::Orange);
    w.game.Step(GoalWorld::FRAME);
    box.Destroy();
    // The box is still active at 0.05 s and gone by 0.15 s, so destruction is delayed and must not
    // be checked straight after the call.
    w.Run(0.05);
    EXPECT_TRUE(box.node().activeSelf());
    w.Run(0.1);
    EXPECT_FALSE(box.node().activeSelf());
    EXPECT_TRUE(w.map.popped.empty());
    ASSERT_EQ(Shown(w.effects, EffectType::Explode), 1);
    EXPECT_EQ(w.effects.shown.back().color, ThemeTable::Current().BlockColor(3));
    EXPECT_EQ(w.sounds.Count(SFX::destroy), 1);
}

TEST(StarBox, WaterFollowsItsMaterial) {
    GoalWorld w;
    StarBox& box = w.Box({0.0f, 0.0f});
    box.mat = BlockMaterial::Metal;
    w.game.Step(GoalWorld::FRAME);
    Node& water = w.game.scene().CreateNode("Water", &w.level);
    water.tag = "Underwater";
    auto& area = water.AddComponent<BoxCollider2D>();
    area.SetIsTrigger(true);

    // The handlers are called directly and no frame runs between them, so the values read are
    // exactly what entering and leaving set.
    box.OnTriggerEnter2D(area);
    EXPECT_EQ(box.body->drag(), 4.0f);
    EXPECT_EQ(box.body->angularDrag(), 0.1f);
    EXPECT_EQ(box.body->gravityScale(), 1.0f);
    box.OnTriggerExit2D(area);
    EXPECT_EQ(box.body->drag(), 0.0f);
    EXPECT_EQ(box.body->angularDrag(), 0.05f);
}

TEST(LightBulb, IsDeliveredWithoutColoursOrEffects) {
    GoalIconCount icons(12);
    GoalWorld w;
    w.Floor(-0.4f);
    LightBulb& bulb = w.Box<LightBulb>({0.0f, 0.0f}, BlockType::Red);
    // The bulb was made as Red with twelve icons available, yet takes neither colour nor icon. It
    // still gets its map, which it needs to report its delivery.
    EXPECT_EQ(bulb.boxColor, Color{});
    EXPECT_EQ(bulb.iconIndex, GoalIcon::NONE);
    EXPECT_EQ(bulb.selectedLevelMap.Get(), &w.map);

    w.Beam(bulb, 0.3);
    ASSERT_EQ(w.map.popped.size(), 1u);
    ASSERT_EQ(w.sounds.Count(SFX::pop), 1);
    // Other sounds may have been requested too, so the pop is searched for; the count asserted
    // above ensures that the volume check runs once.
    for (const auto& request : w.sounds.requests) {
        if (request.sound == SFX::pop) {
            EXPECT_FLOAT_EQ(request.volume, 0.45f);
        }
    }
    EXPECT_EQ(Shown(w.effects, EffectType::Explode), 0);
    EXPECT_EQ(bulb.animationTrigger, "Pop");
}

TEST(StarBox_Pumpkin, TintsOnlyItsIconWithTheColourOfTheLevelsMode) {
    GoalWorld w;
    // The level data must be there before the pumpkins are made. Mode 8 leads to entry 9 for the
    // Default one, while the Green one keeps its own entry 5.
    w.map.levelData = std::make_shared<LevelData>(3, GameMode::halloween);
    StarBox_Pumpkin& pumpkin = w.Box<StarBox_Pumpkin>({0.0f, 0.0f});
    StarBox_Pumpkin& green = w.Box<StarBox_Pumpkin>({2.0f, 0.0f}, BlockType::Green);
    EXPECT_EQ(pumpkin.iconColor, ThemeTable::Current().BlockColor(9)) << "halloween is mode 8";
    EXPECT_EQ(green.iconColor, ThemeTable::Current().BlockColor(5));
    EXPECT_EQ(pumpkin.boxColor, Color{});
}

}  // namespace
