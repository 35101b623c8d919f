/*
 * Checks the event carousel, which slides a strip to the nearest event after a drag, and the panel
 * that shows a random picture each time it opens. The carousel tests place the strip by hand, call
 * ToEvent as at the end of a drag, and run the game until it rests. The selected event and the lit
 * dot follow the resting place, and canChange is false while the strip moves.
 */
#include "menu/event_selection_panel.h"

#include <gtest/gtest.h>

#include "menu/xmas_panel.h"
#include "platform/scene/transform.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

// A carousel of the two events with its strip and two dots, open on the first event.
struct Carousel : UIFixture {
    Node& panelNode = Box("Events", {180, 320}, {360, 200});
    EventSelectionPanel& panel = panelNode.AddComponent<EventSelectionPanel>();
    Node& strip = game.scene().CreateNode("Strip", &panelNode);
    UIImage& first = ImageBox("Dot 1", {170, 250}, {8, 8}, &panelNode);
    UIImage& second = ImageBox("Dot 2", {190, 250}, {8, 8}, &panelNode);

    Carousel() {
        panel.holder = &strip;
        panel.dots = {&first, &second};
        panel.Active();
        // Gives the panel time to finish opening before a test moves the strip.
        Run(0.3);
    }
    float X() const { return strip.transform().localPosition().x; }
    void LetGoAt(float x) {
        strip.transform().SetLocalPosition({x, 0.0f});
        panel.ToEvent();
    }
};

TEST(EventSelectionPanel, SettlesOnTheNearestEventAndLightsItsDot) {
    struct Case {
        float letGo;
        float restsAt;
        GameMode event;
    };
    // The events rest at 0 and -200, so the border lies at -100: -150 goes on to the second and
    // -90 returns to the first. -320 and 130 lie beyond the ends and are pulled back to the last
    // and first event.
    for (const Case c :
         {Case{-150.0f, -200.0f, GameMode::christmas}, Case{-320.0f, -200.0f, GameMode::christmas},
          Case{-90.0f, 0.0f, GameMode::halloween}, Case{130.0f, 0.0f, GameMode::halloween}}) {
        Carousel carousel;
        SCOPED_TRACE(c.letGo);
        carousel.LetGoAt(c.letGo);
        EXPECT_FALSE(carousel.panel.canChange) << "no second choice while it slides";
        carousel.Run(1.0);
        // Compared exactly, so the slide has to end on the resting place itself and not merely
        // close to it.
        EXPECT_EQ(carousel.X(), c.restsAt);
        EXPECT_EQ(carousel.panel.selectedMode, c.event);
        EXPECT_TRUE(carousel.panel.canChange);
        const bool second = c.event == GameMode::christmas;
        EXPECT_FLOAT_EQ(carousel.first.color.a, second ? EventSelectionPanel::DOT_DIM : 1.0f);
        EXPECT_FLOAT_EQ(carousel.second.color.a, second ? 1.0f : EventSelectionPanel::DOT_DIM);
    }
}

TEST(EventSelectionPanel, ANewPressStopsTheSlideWhereItIs) {
    Carousel carousel;
    carousel.LetGoAt(-150.0f);
    // Two frames put the strip somewhere between -150 and -200, so the press interrupts a slide
    // that is really under way.
    carousel.Step(2);
    carousel.panel.OnPressed();
    carousel.Step(1);
    const float stoppedAt = carousel.X();
    carousel.Run(0.5);
    EXPECT_EQ(carousel.X(), stoppedAt);
    EXPECT_GT(stoppedAt, -200.0f);
    // The interrupted slide never reaches its end, so the press itself has to allow a new choice
    // again.
    EXPECT_TRUE(carousel.panel.canChange);
    EXPECT_EQ(carousel.panel.selectedMode, GameMode::halloween) << "the choice is taken once the strip rests";
}

TEST(XmasPanel, ShowsOneOfItsPicturesAtRandomEachTime) {
    UIFixture ui;
    Node& panelNode = ui.game.scene().CreateNode("Xmas");
    Node& tree = ui.game.scene().CreateNode("Tree", &panelNode);
    Node& snow = ui.game.scene().CreateNode("Snow", &panelNode);
    panelNode.SetActive(false);
    // The pictures are set while the panel is hidden, so the first showing already has both to
    // choose from.
    panelNode.AddComponent<XmasPanel>().objs = {&tree, &snow};
    int trees = 0;
    for (int i = 0; i < 200; ++i) {
        panelNode.SetActive(true);
        // The two states must differ: exactly one picture is on, so the one from the previous
        // showing has been switched off.
        EXPECT_NE(tree.activeSelf(), snow.activeSelf());
        trees += tree.activeSelf() ? 1 : 0;
        panelNode.SetActive(false);
    }
    // 200 showings average 100 trees; the bounds allow for chance but fail if one picture is
    // strongly favoured.
    EXPECT_GT(trees, 70);
    EXPECT_LT(trees, 130);
}

}  // namespace
