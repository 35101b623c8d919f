/*
 * Checks how a mode number given to the theme manager changes an element's image and text, and
 * which decoration nodes it shows. `Themed` gives the element its starting look; each test then
 * fills in lists indexed by mode, calls `Start` for one frame and switches themes. The look from
 * before `Start` matters throughout, as modes without an entry of their own fall back to it.
 */
#include "menu/theme_manager.h"

#include <gtest/gtest.h>

#include "menu/ui_component.h"
#include "platform/engine/game.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

// Neither this nor the text colour is white, so a return to the starting look can be told from an
// untinted sprite.
constexpr Color START_COLOR{0.2f, 0.4f, 0.6f, 1.0f};
constexpr Color TEXT_COLOR{0.1f, 0.1f, 0.1f, 1.0f};

// An element with an image and a text, themed by a manager that has not started yet.
struct Themed {
    // Members are initialised in the order they are declared, so the game must stay first: the
    // references below point into its scene.
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    Node& element = game.scene().CreateNode("Element");
    UIImage& image = element.AddComponent<UIImage>();
    Text& text = element.AddComponent<Text>();
    UIComponent& component = element.AddComponent<UIComponent>();
    ThemeManager& manager = game.scene().CreateNode("Theme").AddComponent<ThemeManager>();

    Themed() {
        image.sprite = "plain";
        image.color = START_COLOR;
        text.color = TEXT_COLOR;
        component.image = &image;
        component.text = &text;
        manager.Add(component);
        // The same component goes in a second time; the decorations test counts on this when it
        // expects a single entry.
        manager.Add(component);
    }
    void Start() { game.Step(1.0 / 60.0); }
};

TEST(UIComponent, ModesWithoutTheirOwnSpriteKeepTheLookOfTheStart) {
    Themed t;
    t.component.sprites[0] = "ocean";
    t.component.sprites[2] = "lava";
    t.component.colorsForSprite[2] = Color{1.0f, 0.0f, 0.0f, 0.0f};
    t.Start();

    t.manager.ChangeTheme(2);
    EXPECT_EQ(t.image.sprite, "lava");
    EXPECT_EQ(t.image.color, (Color{1.0f, 0.0f, 0.0f, 1.0f})) << "an alpha of 0 is raised to 1";
    t.manager.ChangeTheme(0);
    EXPECT_EQ(t.image.sprite, "ocean");
    EXPECT_EQ(t.image.color, (Color{1.0f, 1.0f, 1.0f, 1.0f})) << "a sprite without a colour shows untinted";
    // None of these has a sprite. Mode 1 follows the white "ocean" look, so both sprite and colour
    // must be put back, not just left alone.
    for (int mode : {1, 3, 7}) {
        t.manager.ChangeTheme(mode);
        EXPECT_EQ(t.image.sprite, "plain") << mode;
        EXPECT_EQ(t.image.color, START_COLOR) << mode;
    }
    t.manager.ChangeTheme(12);
    EXPECT_EQ(t.image.sprite, "plain") << "a mode past the lists changes nothing";
}

// Images and texts treat alpha 0 differently: an image colour with a sprite is made opaque, while
// a text colour is ignored. Mode 5 comes after mode 4 to show that colour and bold are both
// undone.
TEST(UIComponent, ATextColourOfAlphaZeroCountsAsUnset) {
    Themed t;
    t.component.colors[1] = Color{0.9f, 0.1f, 0.1f, 0.0f};
    t.component.colors[4] = Color{0.9f, 0.8f, 0.1f, 1.0f};
    t.component.fonts[4] = UIComponent::Font::Bold;
    t.Start();

    t.manager.ChangeTheme(1);
    EXPECT_EQ(t.text.color, TEXT_COLOR);
    EXPECT_FALSE(t.text.bold);
    t.manager.ChangeTheme(4);
    EXPECT_EQ(t.text.color, (Color{0.9f, 0.8f, 0.1f, 1.0f}));
    EXPECT_TRUE(t.text.bold);
    t.manager.ChangeTheme(5);
    EXPECT_EQ(t.text.color, TEXT_COLOR);
    EXPECT_FALSE(t.text.bold);
}

TEST(ThemeManager, ShowsTheDecorationsOfOneModeOrEventOnly) {
    Themed t;
    Scene& scene = t.game.scene();
    Node& first = scene.CreateNode("First");
    Node& second = scene.CreateNode("Second");
    Node& kept = scene.CreateNode("Kept");
    // The outer position is the mode: mode 0 owns `first`, mode 1 nothing, mode 2 `second`. The
    // second list works the same way for events, 0 owning `first` and 1 `kept`.
    t.manager.themeComponents = {{{&first}}, {}, {{&second}}};
    t.manager.componentsForTheme = {{{&first}}, {{&kept}}};
    t.Start();
    EXPECT_EQ(t.manager.components.size(), 1u) << "registered once";

    t.manager.ChangeTheme(2);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
    t.manager.ChangeTheme(1);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf()) << "a mode with no decorations hides the others";
    // The event brings back `first`, which mode 1 had hidden, and hides `kept`, which belongs to
    // event 1.
    t.manager.SetEvent(0);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(kept.activeSelf());
}

}  // namespace
