/*
 * Plays presses, moves and releases at canvas points and checks how Button and Toggle answer.
 * Input goes through UIFixture, the listeners count what was heard, and the tests compare those
 * counts with the state and tint the widgets show. A click needs both the press and the release on
 * the same button.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

// Boxes are given by centre and size, so Play covers x 60 to 140 and Quit x 220 to 300, both y 280
// to 320. The listeners capture this, so the fixture must not be copied or moved.
struct TwoButtons : UIFixture {
    Button& play = ButtonBox("Play", {100, 300}, {80, 40});
    Button& quit = ButtonBox("Quit", {260, 300}, {80, 40});
    int playClicks = 0;
    int quitClicks = 0;

    TwoButtons() {
        play.onClick.AddListener([this] { ++playClicks; });
        quit.onClick.AddListener([this] { ++quitClicks; });
    }
};

}  // namespace

TEST(ButtonTest, ClicksOnlyWhenReleasedOverTheButtonThatTookThePress) {
    TwoButtons ui;
    ui.Tap({100, 300});
    EXPECT_EQ(ui.playClicks, 1);

    ui.Press({100, 300});
    EXPECT_EQ(ui.playClicks, 1) << "no click before the release";
    ui.MoveTo({260, 300});
    ui.Release();
    EXPECT_EQ(ui.playClicks, 1);
    EXPECT_EQ(ui.quitClicks, 0) << "the other button never took the press";

    ui.Press({100, 300});
    // (100, 200) lies below Play and (105, 305) is inside it again; only the place of the release
    // counts.
    ui.MoveTo({100, 200});
    ui.MoveTo({105, 305});
    ui.Release();
    EXPECT_EQ(ui.playClicks, 2) << "coming back over the button before letting go still clicks";
}

TEST(ButtonTest, APressedButtonIsTintedUntilReleased) {
    TwoButtons ui;
    UIImage& image = *ui.play.GetComponent<UIImage>();
    ui.Press({100, 300});
    EXPECT_TRUE(ui.play.isPressed());
    EXPECT_EQ(image.stateTint, ui.play.pressedColor);
    ui.Release();
    EXPECT_EQ(image.stateTint, ui.play.normalColor);
}

TEST(ButtonTest, ADisabledButtonTakesNoClickButStillCoversTheGame) {
    TwoButtons ui;
    // Two ways to disable are covered: the button's own flag and a CanvasGroup on its node.
    ui.play.interactable = false;
    ui.quit.node().AddComponent<CanvasGroup>().interactable = false;
    ui.Step();
    EXPECT_EQ(ui.play.GetComponent<UIImage>()->stateTint, ui.play.disabledColor);
    for (Vec2 at : {Vec2{100, 300}, Vec2{260, 300}}) {
        ui.Press(at);
        // The press is still taken by the UI, so it does not fall through to the game behind the
        // button.
        EXPECT_TRUE(UIInput::TookThePress());
        ui.Release();
    }
    // Calling Click() from code respects the flag as well.
    ui.play.Click();
    EXPECT_EQ(ui.playClicks, 0);
    EXPECT_EQ(ui.quitClicks, 0);
}

TEST(ButtonTest, AClickOnALabelInsideTheButtonCounts) {
    TwoButtons ui;
    // A child's position counts from its parent's bottom left corner: (60, 280) + (40, 20) puts
    // the icon right under the tap at (100, 300).
    ui.ImageBox("Icon", {40, 20}, {20, 20}, &ui.play.node());
    ui.Tap({100, 300});
    EXPECT_EQ(ui.playClicks, 1);
}

TEST(ButtonTest, ScriptsFindButtonsByName) {
    TwoButtons ui;
    Node& root = ui.game.scene().CreateNode("Menu");
    Button& hidden = ui.ButtonBox("Node name", {0, 0}, {10, 10}, &root);
    // Find goes by the button's name field, not the node's name, and also looks inside inactive
    // nodes.
    hidden.name = "Settings";
    root.SetActive(false);
    EXPECT_EQ(Button::Find(root, "Settings"), &hidden);
    EXPECT_EQ(Button::Find(root, "Missing"), nullptr);
}

TEST(ToggleTest, EachClickFlipsTheStateAndShowsTheGraphicWhileOn) {
    UIFixture ui;
    UIImage& box = ui.ImageBox("Sound", {180, 320}, {60, 60});
    UIImage& check = ui.ImageBox("Check", {30, 30}, {40, 40}, &box.node());
    auto& toggle = box.node().AddComponent<Toggle>();
    toggle.graphic = &check;
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&heard](bool on) { heard.push_back(on); });

    // The toggle starts on, so the first tap switches it off.
    ui.Tap({180, 320});
    EXPECT_FALSE(toggle.isOn);
    EXPECT_FALSE(check.enabled());
    ui.Tap({180, 320});
    EXPECT_TRUE(toggle.isOn);
    EXPECT_TRUE(check.enabled());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    // The second argument false keeps listeners quiet but still updates the graphic. The next call
    // changes nothing, so it is silent too.
    toggle.SetIsOn(false, false);
    toggle.SetIsOn(false);
    EXPECT_FALSE(check.enabled());
    EXPECT_EQ(heard.size(), 2u) << "set without notice, then set to the same state";
}
