/*
 * Steps an animator through a small state machine and checks its states, its timed events and the
 * clock it follows. `PanelController` describes the states, `Panel` puts them on a node with a
 * tint and event receivers, and `EventLog` writes down what arrives. Frames are a sixtieth of a
 * second, so the tests can name the exact frame at which an event is due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/animation_event_receiver.h"
#include "platform/anim/animator.h"
#include "platform/anim/tint.h"
#include "platform/engine/game.h"
#include "shell/loading_transition.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Notes each event with the state and time it came at.
class EventLog : public ComponentBase<EventLog>, public AnimationEventReceiver {
public:
    std::vector<std::string> calls;
    bool OnAnimationEvent(std::string_view function) override {
        // Refusing this one name gives the test of bad names an event that nothing handles.
        if (function == "Unknown") {
            return false;
        }
        // The state is read while the event is being delivered, so an entry such as "Half@Close"
        // shows which state was current at that moment.
        const auto& animator = *GetComponent<Animator>();
        calls.push_back(std::string(function) + "@" + animator.CurrentState());
        return true;
    }
};

// A panel: opens, idles (looping, a "Tick" at each lap start), walks while "walking" holds, closes on
// "Close" and hides itself at the end of closing.
std::shared_ptr<const AnimatorController> PanelController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {
        {.name = "Open", .duration = 0.5f, .loop = false, .next = "Idle", .curves = {}},
        {.name = "Idle", .duration = 1.0f, .loop = true, .next = "", .curves = {}},
        {.name = "Walk", .duration = 1.0f, .loop = true, .next = "", .curves = {}},
        {.name = "Close", .duration = 0.4f, .loop = false, .next = "", .curves = {}},
    };
    // Index 3 is "Close" in the list above, so reordering the states would move the fade to
    // another one. Alpha falls from 1 to 0 over the state's full 0.4 s.
    controller->states[3].curves.push_back(
        {.path = "", .property = CurveProperty::Alpha, .curve = Curve({{0.0f, 1.0f}, {0.4f, 0.0f}})});
    // The empty `from` leaves "Close" untied to a particular state. For the flag, `value` is what
    // it must hold, so one flag drives the way to "Walk" and the way back.
    controller->transitions = {
        {.from = "", .to = "Close", .trigger = "Close", .flag = "", .value = true},
        {.from = "Idle", .to = "Walk", .trigger = "", .flag = "walking", .value = true},
        {.from = "Walk", .to = "Idle", .trigger = "", .flag = "walking", .value = false},
    };
    // Times are shares of the state's duration: 0.5 in "Close" means 0.2 s, the 12th frame, and
    // 1.0 means 0.4 s, the 24th.
    controller->events = {
        {.state = "Idle", .normalizedTime = 0.0f, .function = "Tick"},
        {.state = "Close", .normalizedTime = 0.5f, .function = "Half"},
        {.state = "Close", .normalizedTime = 1.0f, .function = "Deactive"},
    };
    return controller;
}

struct Panel {
    Game game{Game::Settings{.profilePath = "", .seed = 0, .captureLog = true}};
    Node& node = game.scene().CreateNode("Panel");
    Tint& tint = node.AddComponent<Tint>();
    EventLog& events = node.AddComponent<EventLog>();
    LoadingTransition& hider = node.AddComponent<LoadingTransition>();
    Animator& animator = MakeAnimator();

    // A reference member has to be bound during construction, so this adds the animator and sets
    // its controller in one go, before a frame can run.
    Animator& MakeAnimator() {
        auto& made = node.AddComponent<Animator>();
        made.controller = PanelController();
        return made;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Step(FRAME);
        }
    }
};

TEST(Animator, TriggerMovesToItsStateAndEventsFireAtTheirTimes) {
    Panel p;
    p.Run(1);
    EXPECT_EQ(p.animator.CurrentState(), "Open");
    // Together with the first frame this makes 31, one more than the 30 that the 0.5 s of "Open"
    // take.
    p.Run(30);
    EXPECT_EQ(p.animator.CurrentState(), "Idle");
    EXPECT_EQ(p.events.calls, std::vector<std::string>{"Tick@Idle"});

    p.events.calls.clear();
    p.animator.SetTrigger("Close");
    p.Run(1);
    EXPECT_EQ(p.animator.CurrentState(), "Close");
    // The frame that took the trigger already counts towards "Close", so these bring it to 11, one
    // short of the "Half" event.
    p.Run(10);
    EXPECT_TRUE(p.events.calls.empty());
    p.Run(1);
    EXPECT_EQ(p.events.calls, std::vector<std::string>{"Half@Close"});
    // At 0.2 s of 0.4 s the fade is halfway.
    EXPECT_NEAR(p.tint.color.a, 0.5f, 0.03f);
    // 23 frames of "Close" have now run; the next one ends it, fires "Deactive" and hides the
    // node.
    p.Run(11);
    EXPECT_TRUE(p.node.activeSelf());
    p.Run(1);
    EXPECT_EQ(p.events.calls, (std::vector<std::string>{"Half@Close", "Deactive@Close"}));
    EXPECT_FALSE(p.node.activeSelf());

    // Shown again, it opens afresh: the used trigger does not close it at once.
    p.node.SetActive(true);
    p.Run(1);
    EXPECT_EQ(p.animator.CurrentState(), "Open");
}

TEST(Animator, FlagsSwitchStatesBothWaysAndResetTriggerCancels) {
    Panel p;
    p.animator.Play("Idle");
    p.animator.SetBool("walking", true);
    EXPECT_TRUE(p.animator.GetBool("walking"));
    p.Run(1);
    EXPECT_EQ(p.animator.CurrentState(), "Walk");
    // The flag still holds, so the state must not flip back to "Idle" by itself.
    p.Run(5);
    EXPECT_EQ(p.animator.CurrentState(), "Walk");
    p.animator.SetBool("walking", false);
    p.Run(1);
    EXPECT_EQ(p.animator.CurrentState(), "Idle");

    p.animator.SetTrigger("Close");
    // No frame runs between setting and resetting, so the animator never gets to act on the
    // trigger.
    p.animator.ResetTrigger("Close");
    p.Run(1);
    EXPECT_EQ(p.animator.CurrentState(), "Idle");
    EXPECT_FALSE(p.animator.GetBool("never set"));
}

TEST(Animator, LoopingStateCallsItsEventEveryLapAndFollowsTheChosenClock) {
    Panel p;
    p.animator.Play("Idle");
    // 150 frames are 2.5 s. The one-second lap starts at 0, 1 and 2 s, hence three ticks, and the
    // normalized time keeps counting whole laps instead of going back to 0.5.
    p.Run(150);
    EXPECT_EQ(p.events.calls, (std::vector<std::string>{"Tick@Idle", "Tick@Idle", "Tick@Idle"}));
    EXPECT_NEAR(p.animator.NormalizedTime(), 2.5f, 1e-3f);

    // With the game clock stopped the animator stands still; on unscaled time the same 30 frames
    // add half a lap, from 2.5 to 3.0.
    p.game.clock().SetTimeScale(0.0f);
    p.Run(30);
    EXPECT_NEAR(p.animator.NormalizedTime(), 2.5f, 1e-3f);
    p.animator.unscaledTime = true;
    p.Run(30);
    EXPECT_NEAR(p.animator.NormalizedTime(), 3.0f, 1e-3f);
}

TEST(Animator, BadNamesAreLoggedAndChangeNothing) {
    Panel p;
    // No frame has run yet, and the current state already reads as "Open" after the failed call.
    p.animator.Play("Fly");
    EXPECT_TRUE(p.game.log().Contains("no state 'Fly'"));
    EXPECT_EQ(p.animator.CurrentState(), "Open");

    // The controller is shared as const, so the test changes a copy and hands that over.
    auto controller = std::make_shared<AnimatorController>(*PanelController());
    // Time 0 of "Open" is due in the very first frame.
    controller->events.push_back({.state = "Open", .normalizedTime = 0.0f, .function = "Unknown"});
    p.animator.controller = controller;
    p.Run(1);
    EXPECT_TRUE(p.game.log().Contains("nothing handles the event 'Unknown'"));
}

}  // namespace
