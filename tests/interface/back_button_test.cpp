/*
 * Checks the stack of listeners behind the back key. Listeners asked for with SetUp join the stack
 * when a later frame runs, and a key press goes to the one on top. After a press the key stays
 * blocked until Done has been called and a number of frames has passed, so the tests count frames
 * closely. Each listener writes its node's name to a shared log, which shows who was called and in
 * what order.
 */
#include "interface/back_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/i_on_back.h"
#include "platform/engine/game.h"
#include "platform/scene/node.h"
#include "tests/support/temp_dir.h"

namespace {

// Listeners are created by the scene and OnBack takes no argument, so they reach the log through
// this pointer. It belongs to the Stack built last and must not be used after that one is gone.
std::vector<std::string>* heard = nullptr;

class Listener : public ComponentBase<Listener>, public IOnBack {
public:
    void OnBack() override { heard->push_back(node().name); }
};

struct Stack {
    static constexpr double FRAME = 1.0 / 60.0;
    // Declared before the game so that it is destroyed after it; the profile file lies in this
    // directory.
    TempDir dir;
    std::unique_ptr<Game> game =
        std::make_unique<Game>(Game::Settings{.profilePath = dir.File("p.db"), .captureLog = true});
    std::vector<std::string> log;
    BackButton* button = nullptr;

    Stack() {
        heard = &log;
        button = &game->scene().CreateNode("Services").AddComponent<BackButton>();
        game->Step(FRAME);
    }
    Listener& Open(const std::string& name) {
        auto& listener = game->scene().CreateNode(name).AddComponent<Listener>();
        button->SetUp(listener);
        return listener;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game->Step(FRAME);
        }
    }
    void Press() {
        game->backKey().Press();
        game->Step(FRAME);
    }
    size_t Size() const { return button->listeners.size(); }
};

TEST(BackButton, PushesAListenerOneFrameLaterAndOnlyOnce) {
    Stack s;
    Listener& panel = s.Open("Panel");
    s.button->SetUp(panel);
    EXPECT_EQ(s.Size(), 0u);
    s.Frames(1);
    EXPECT_EQ(s.Size(), 1u);
    s.button->SetUp(panel);
    s.Frames(2);
    EXPECT_EQ(s.Size(), 1u);
}

TEST(BackButton, KeyActsOnTheTopAndTheMenuStaysAtTheBottom) {
    Stack s;
    s.Open("Menu");
    s.Frames(1);
    s.Open("Panel");
    s.Frames(1);
    s.Press();
    EXPECT_EQ(s.log, std::vector<std::string>{"Panel"});
    EXPECT_EQ(s.Size(), 1u);
    EXPECT_FALSE(BackButton::canPress);
    s.button->Done();
    s.Frames(30);
    s.Press();
    s.button->Done();
    s.Frames(30);
    s.Press();
    EXPECT_EQ(s.log, (std::vector<std::string>{"Panel", "Menu", "Menu"}));
    EXPECT_EQ(s.Size(), 1u);
    EXPECT_TRUE(s.game->log().Contains("HIDING Menu ("));
}

// The key is ignored for a while after a press: longer when the game view was on top.
TEST(BackButton, IgnoresTheKeyForAWhileAfterAPress) {
    struct Case {
        const char* top;
        int quietFrames;
    };
    for (const Case c : {Case{"Panel", 24}, Case{"Game View", 90}}) {
        Stack s;
        s.Open("Menu");
        s.Open("Below");
        // One frame is enough to push both listeners, in the order they were opened.
        s.Frames(1);
        s.Open(c.top);
        s.Frames(1);
        s.Press();
        s.button->Done();
        s.log.clear();
        // For 24 quiet frames this waits 21 and presses, which must be ignored. That press steps a
        // frame itself, and three more bring the count past 24, where the next press must work.
        s.Frames(c.quietFrames - 3);
        s.Press();
        EXPECT_TRUE(s.log.empty()) << c.top;
        s.Frames(3);
        s.Press();
        EXPECT_EQ(s.log, std::vector<std::string>{"Below"}) << c.top;
    }
}

TEST(BackButton, PressesWaitUntilTheListenerIsDone) {
    Stack s;
    s.Open("Menu");
    s.Open("Panel");
    s.Frames(1);
    s.Press();
    // Sixty frames outlast the 24 quiet ones after a panel, so only the missing Done can still
    // block the key.
    s.Frames(60);
    s.Press();
    EXPECT_EQ(s.log.size(), 1u);
    s.button->Done();
    s.Press();
    EXPECT_EQ(s.log.size(), 2u);
}

TEST(BackButton, AnEmptyStackFreesTheKeyAndDoneNeedsAListener) {
    Stack s;
    // The flag is static and keeps its value between tests, so it is set here explicitly.
    BackButton::canPress = false;
    s.button->Done();
    EXPECT_FALSE(BackButton::canPress);
    s.button->Back(false);
    EXPECT_TRUE(BackButton::canPress);
}

// A panel closed in the frame it opened must not take the entry below it off the stack.
TEST(BackButton, ClosingBeforeThePushDropsOnlyThePush) {
    Stack s;
    s.Open("Game View");
    s.Frames(1);
    Listener& panel = s.Open("Panel");
    s.button->Close(panel);
    s.Frames(2);
    ASSERT_EQ(s.Size(), 1u);
    EXPECT_EQ(s.button->listeners.back()->node().name, "Game View");
}

}  // namespace
