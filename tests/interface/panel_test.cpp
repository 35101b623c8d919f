/*
 * Covers how panels open and close, and how the message panel fills and shows its dialogs. Opening
 * puts a panel on the back-key stack a frame later, so tests step frames before looking at the
 * stack. Closing either plays an animation whose event switches the panel off, or switches it off
 * at once when there is none. A recording sound manager counts the sounds along the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "interface/back_button.h"
#include "interface/dialog.h"
#include "interface/message_panel.h"
#include "interface/panel.h"
#include "platform/anim/animator.h"
#include "platform/engine/game.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

namespace {

// Adds nothing of its own; it makes Panel a component type that can be put on a node.
class TestPanel : public ComponentBase<TestPanel, Panel> {};

struct Panels {
    static constexpr double FRAME = 1.0 / 60.0;
    // Members are destroyed in reverse order, so the directory outlives the game whose profile
    // lies in it.
    TempDir dir;
    std::unique_ptr<Game> game = std::make_unique<Game>(Game::Settings{.profilePath = dir.File("p.db")});
    BackButton* button = nullptr;
    RecordingSoundManager* sound = nullptr;

    Panels() {
        Node& services = game->scene().CreateNode("Services");
        button = &services.AddComponent<BackButton>();
        sound = &services.AddComponent<RecordingSoundManager>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game->Step(FRAME);
        }
    }
};

// "Close" leads to a short closing state whose last event switches the panel off.
std::shared_ptr<AnimatorController> ClosingAnimation() {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState open;
    open.name = "Open";
    AnimatorState closing;
    closing.name = "Closing";
    closing.duration = 0.25f;
    controller->states = {open, closing};
    AnimatorTransition close;
    close.to = "Closing";
    close.trigger = "Close";
    controller->transitions = {close};
    // The 1.0 is a share of the state's duration, so the event comes at its end, after 0.25 s or
    // 15 frames.
    controller->events = {AnimationEvent{"Closing", 1.0f, "Deactive"}};
    return controller;
}

TEST(Panel, BackPlaysTheClosingAnimationWhichSwitchesThePanelOff) {
    Panels p;
    Node& node = p.game->scene().CreateNode("Panel");
    auto& panel = node.AddComponent<TestPanel>();
    node.AddComponent<Animator>().controller = ClosingAnimation();
    panel.Active();
    p.Frames(2);
    ASSERT_EQ(p.button->listeners.size(), 1u);
    // Blocks the key as a press would, so that the check below shows the closing panel freeing it
    // again.
    BackButton::canPress = false;
    panel.Back();
    // Five frames are about 0.08 s of the 0.25 s closing state, so the panel must still be
    // visible. After 25 frames, about 0.42 s, the event must have fired.
    p.Frames(5);
    EXPECT_TRUE(panel.IsShown());
    p.Frames(20);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_TRUE(BackButton::canPress);
    EXPECT_EQ(p.sound->Count(SFX::popUpOpen), 1);
    EXPECT_EQ(p.sound->Count(SFX::popUpClose), 1);
}

TEST(Panel, WithoutAnAnimationCloseSwitchesOffAtOnceAndLeavesTheStack) {
    Panels p;
    auto& panel = p.game->scene().CreateNode("Panel").AddComponent<TestPanel>();
    panel.Active();
    // Lets the panel get onto the stack first; otherwise the empty stack below would prove
    // nothing.
    p.Frames(2);
    panel.Close();
    EXPECT_FALSE(panel.IsShown());
    EXPECT_TRUE(p.button->listeners.empty());
}

// Adds a message panel with two dialogs under its content node, each with two labels and hidden at
// the start.
struct Messages : Panels {
    MessagePanel* panel = nullptr;

    Messages() {
        panel = &game->scene().CreateNode("Messages").AddComponent<MessagePanel>();
        Node& content = game->scene().CreateNode("Content", &panel->node());
        panel->content = &content;
        for (const char* name : {"Message", "Congrat"}) {
            auto& dialog = game->scene().CreateNode(name, &content).AddComponent<Dialog>();
            dialog.texts = {"", ""};
            dialog.node().SetActive(false);
        }
        // One key for two labels leaves the second label without a key, so both ways of getting a
        // text are covered.
        Shown(DialogType::ConratMessage).keys = {"message_text"};
        // Comes last, when the content node, the dialogs and their keys are in place.
        panel->Init();
    }
    Dialog& Shown(DialogType type) { return *panel->GetDialog(type); }
};

TEST(MessagePanel, ArgumentsFillTheLabelsTheyReach) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> shown;
    };
    // With one argument the second label keeps its old text; with three, the third has no label
    // and is dropped.
    for (const Case& c : {Case{{"TITLE"}, {"TITLE", "old"}}, Case{{"A", "B", "C"}, {"A", "B"}}}) {
        // Built anew for each case, so the sound count starts at zero and must be exactly one.
        Messages m;
        m.Shown(DialogType::Message).texts = {"old", "old"};
        MessagePanel::Show(DialogType::Message, c.args);
        EXPECT_EQ(m.Shown(DialogType::Message).texts, c.shown);
        EXPECT_TRUE(m.panel->IsShown());
        EXPECT_TRUE(m.Shown(DialogType::Message).node().activeSelf());
        EXPECT_EQ(m.sound->Count(SFX::message), 1);
    }
}

// Without a language table a key reads as its default; a label without a key shows "null".
TEST(MessagePanel, NoArgumentsShowTheDialogsOwnTextsAndNullWithoutAKey) {
    Messages m;
    MessagePanel::Show(DialogType::ConratMessage);
    EXPECT_EQ(m.Shown(DialogType::ConratMessage).texts, (std::vector<std::string>{"null", "null"}));
    EXPECT_EQ(m.sound->Count(SFX::congrat), 1);
}

TEST(MessagePanel, CloseHidesEveryDialogAndATypeWithoutADialogStillOpens) {
    Messages m;
    // No dialog was made for this type, so the panel has to open without one to fill.
    MessagePanel::Show(DialogType::ComingSoonMessage, {"COMING SOON"});
    EXPECT_TRUE(m.panel->IsShown());
    MessagePanel::Show(DialogType::Message, {"HI"});
    // Gives the panel time to join the back-key stack, so that its leaving can be seen after
    // Close.
    m.Frames(2);
    m.panel->Close();
    EXPECT_FALSE(m.panel->IsShown());
    EXPECT_FALSE(m.Shown(DialogType::Message).node().activeSelf());
    EXPECT_TRUE(m.button->listeners.empty());
    EXPECT_EQ(m.sound->Count(SFX::clickSFX), 1);
}

}  // namespace
