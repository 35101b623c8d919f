/*
 * Stars are collected by falling blocks of their colour, and these tests follow one from contact
 * to the map's total. Contact sets isActivated and pops the star with its effects at once, but
 * currentTotalStar rises later, so time must pass between the two checks. StarWorld holds the
 * game, the recorders and the map that all stars and blocks of a test share. Other tests call Pop
 * or SetColor directly to look at effects, pictures and copies without a collision.
 */
#include <gtest/gtest.h>

#include "base/theme_table.h"
#include "level/level_map_mode1.h"
#include "level/objects/block.h"
#include "level/objects/star.h"
#include "level/objects/xmas_candy.h"
#include "platform/engine/game.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "tests/support/recording_services.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A star level: the counting rule with one star to collect, and stars and blocks made in code.
struct StarWorld {
    // Members are initialised from top to bottom and the later ones use the earlier: the nodes
    // need the scene, and MakeMap needs level, so their order must be kept. The fixed seed makes
    // runs repeatable, and the captured log is searched by some tests.
    Game game{Game::Settings{.profilePath = "", .seed = 3, .captureLog = true}};
    Node& services = game.scene().CreateNode("Services");
    RecordingSoundManager& sounds = services.AddComponent<RecordingSoundManager>();
    RecordingEffectManager& effects = services.AddComponent<RecordingEffectManager>();
    Node& level = game.scene().CreateNode("Level_Star_4");
    LevelMap_Mode1& map = MakeMap();

    LevelMap_Mode1& MakeMap() {
        auto& made = level.AddComponent<LevelMap_Mode1>();
        made.modeIndex = 1;
        made.totalStar = 2;
        return made;
    }

    template <class Kind = Star>
    Kind& MakeStar(Vec2 at, BlockType type) {
        Node& node = game.scene().CreateNode("Star", &level);
        node.transform().SetLocalPosition(at);
        auto& area = node.AddComponent<CircleCollider2D>();
        area.SetRadius(0.4f);
        area.SetIsTrigger(true);
        Kind& star = node.AddComponent<Kind>();
        // Type and pictures are assigned after the component is added, so SetColor has to run
        // later than this for the sprite to follow them.
        star.type = type;
        // Seven pictures counted from 0: Red uses entry 6, a Default star in mode 1 uses entry 1,
        // and Brown asks for one past the end.
        star.starSprites = {"blue", "yellow", "orange", "bluebery", "green", "lavender", "red"};
        return star;
    }

    // Makes a half-unit square with a body of its own, which starts to fall when frames are run.
    Block& Drop(Vec2 at, BlockType type) {
        Node& node = game.scene().CreateNode("Block", &level);
        node.tag = "Block";
        node.transform().SetLocalPosition(at);
        node.AddComponent<Rigidbody2D>();
        node.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
        Block& block = node.AddComponent<Block>();
        block.type = type;
        return block;
    }

    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it, a quotient such as 35.999 for 0.6 s
        // would be cut to 35 frames instead of 36.
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME + 0.5); ++frame) {
            game.Step(FRAME);
        }
    }
};

TEST(Star, ABlockOfItsColourCollectsItAndTheRuleCountsItAMomentLater) {
    StarWorld w;
    Star& red = w.MakeStar({0.0f, 0.0f}, BlockType::Red);
    Star& green = w.MakeStar({3.0f, 0.0f}, BlockType::Green);
    // The block meets the star's circle after falling 1.5 - 0.4 - 0.25 = 0.85, which fits into the
    // 0.6 s that follow.
    w.Drop({0.0f, 1.5f}, BlockType::Red);
    w.Drop({3.0f, 1.5f}, BlockType::Red);
    w.Run(0.6);

    EXPECT_TRUE(red.isActivated);
    EXPECT_EQ(red.animationTrigger, "Active");
    EXPECT_FALSE(green.isActivated) << "a block of another colour passes";
    EXPECT_EQ(w.map.currentTotalStar, 0) << "counted only once the pop has played";
    w.Run(0.7);
    EXPECT_EQ(w.map.currentTotalStar, 1);
    EXPECT_TRUE(w.game.log().Contains("Block Block False"));
}

TEST(Star, PopShowsItsEffectsAroundTheStar) {
    StarWorld w;
    Star& star = w.MakeStar({1.0f, 2.0f}, BlockType::Orange);
    star.spriteColor = {1.0f, 0.9f, 0.2f, 1.0f};
    w.game.Step(FRAME);
    star.Pop();

    ASSERT_EQ(w.effects.shown.size(), 3u);
    EXPECT_EQ(w.effects.shown[0].type, EffectType::Coin2);
    // The coin and the icon take the sprite's colour, while the firework takes the theme colour of
    // the star's type, entry 3 for Orange.
    EXPECT_EQ(w.effects.shown[0].color, star.spriteColor);
    EXPECT_EQ(w.effects.shown[1].type, EffectType::ExplodeFirework);
    EXPECT_EQ(w.effects.shown[1].color, ThemeTable::Current().BlockColor(3));
    EXPECT_EQ(w.effects.shown[2].type, EffectType::StarBoxIcon);
    EXPECT_NEAR(w.effects.shown[2].position.y, 1.2f, 1e-5f) << "the icon flies from below the star";
    EXPECT_EQ(w.effects.shown[2].sprite, star.sprite);
    EXPECT_EQ(w.effects.shown[2].color, star.spriteColor);
    // Both sides are booleans, so they must differ: whichever way the whoosh falls, exactly one of
    // the two sounds is heard.
    EXPECT_NE(w.effects.shown[2].playSFX, w.sounds.Count(SFX::twinkleWhoosh) == 1)
        << "the icon plays its own sound only without the whoosh";
    ASSERT_EQ(w.sounds.Count(SFX::star), 1);
    // Reading the first request relies on the star sound being asked for before any whoosh.
    EXPECT_FLOAT_EQ(w.sounds.requests[0].volume, 0.3f);
}

TEST(Star, TakesThePictureOfItsColourOrOfTheMode) {
    StarWorld w;
    Star& red = w.MakeStar({0.0f, 0.0f}, BlockType::Red);
    Star& plain = w.MakeStar({1.0f, 0.0f}, BlockType::Default);
    Star& brown = w.MakeStar({2.0f, 0.0f}, BlockType::Brown);
    auto& candy = w.MakeStar<Xmas_Candy>({3.0f, 0.0f}, BlockType::Red);
    candy.sprite = "candy cane";
    // The cast gives all four pointers one type, which the braced list needs; the candy still runs
    // its own behaviour and keeps its picture.
    for (Star* star : {&red, &plain, &brown, static_cast<Star*>(&candy)}) {
        star->SetColor();
    }
    EXPECT_EQ(red.sprite, "red");
    EXPECT_EQ(plain.sprite, "yellow") << "entry 1 for the star mode";
    EXPECT_EQ(red.spriteColor, ThemeTable::Current().BlockColor(7)) << "drawn in the colour that collects it";
    EXPECT_EQ(plain.spriteColor, ThemeTable::Current().BlockColor(2));
    EXPECT_EQ(brown.sprite, "") << "no picture for it: it keeps none";
    EXPECT_TRUE(w.game.log().Contains("has no picture 8"));
    EXPECT_EQ(candy.sprite, "candy cane");
}

TEST(Star, ACopyTakenBetweenPopAndCountIsCountedWhenShown) {
    StarWorld w;
    Star& star = w.MakeStar({0.0f, 0.0f}, BlockType::Red);
    w.game.Step(FRAME);
    // Setting the flag by hand and popping puts the star in the state between collection and
    // count, with no block needed.
    star.isActivated = true;
    star.Pop();
    w.Run(0.3);
    // The copy carries the activated flag but no finished count. The original is destroyed before
    // its own count is due, so nothing is added until the copy becomes active.
    Node& copy = w.game.scene().InstantiateInactive(star.node(), &w.level);
    w.game.scene().Destroy(star.node());
    w.Run(0.6);
    EXPECT_EQ(w.map.currentTotalStar, 0) << "the live star went before its count";

    copy.SetActive(true);
    w.Run(0.8);
    EXPECT_EQ(w.map.currentTotalStar, 1);
    // The extra second would reveal a second count by the same copy.
    w.Run(1.0);
    EXPECT_EQ(w.map.currentTotalStar, 1) << "and only once";
}

}  // namespace
