/*
 * Runs coroutines on a component inside a real Game and checks when each wait ends and what stops
 * a routine. StartRoutine runs the body up to its first wait; after that, Game::Step resumes it
 * when the wait is over. Runner's routines append marks to a trail, and the tests compare that
 * trail, or the number of frames needed to fill it, with what they expect. PendingCount shows
 * whether the scene still holds a waiting routine.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/game.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Runs the routines under test and keeps a trail of the steps they reached.
class Runner : public ComponentBase<Runner> {
public:
    std::vector<std::string> trail;

    // The mark is taken by value so that it lives in the coroutine's frame. A reference to the
    // caller's temporary string would dangle once the routine is suspended.
    Routine Timed(float seconds, std::string mark) {
        co_await Wait::seconds(seconds);
        trail.push_back(mark);
    }
    Routine Real(float seconds, std::string mark) {
        co_await Wait::realtime(seconds);
        trail.push_back(mark);
    }
    // Has no end of its own and leaves one tick per resumed frame, so the trail's length tells how
    // many frames it lived.
    Routine Ticker() {
        for (;;) {
            co_await Wait::frame();
            trail.push_back("tick");
        }
    }
    Routine Nested() {
        trail.push_back("outer begins");
        // Awaiting another routine holds this one until the inner body has finished.
        co_await Timed(0.1f, "inner done");
        trail.push_back("outer ends");
    }
    Routine SwitchOwnNodeOff() {
        co_await Wait::frame();
        // Deactivating the node does not cut the body short here: the next line still runs, and
        // the routine ends at the following co_await.
        node().SetActive(false);
        trail.push_back("still running until the next wait");
        co_await Wait::frame();
        trail.push_back("never");
    }
    Routine Faulty() {
        co_await Wait::frame();
        throw std::runtime_error("cable cut");
    }
    // Takes a pointer so the test can change the answer after the start. The flag must outlive the
    // wait, since the condition reads through the pointer again.
    Routine UntilFlag(const bool* flag) {
        co_await Wait::until([flag] { return *flag; });
        trail.push_back("flag up");
    }
    Routine AfterStep() {
        co_await Wait::fixed_step();
        trail.push_back("stepped");
    }
};

// Member order matters: node is created from game and runner from node, and members are
// initialised in the order they are declared.
struct RoutineGame {
    Game game{Game::Settings{.profilePath = "", .seed = 0, .captureLog = true}};
    Node& node = game.scene().CreateNode("Runner");
    Runner& runner = node.AddComponent<Runner>();

    // Steps until the trail holds trailSize marks in total, earlier ones included, and returns the
    // frames used by this call, counted from 1. It steps at least once, and returns -1 if the
    // limit runs out first.
    int FramesUntil(size_t trailSize, int limit = 1000) {
        for (int frame = 1; frame <= limit; ++frame) {
            game.Step(FRAME);
            if (runner.trail.size() >= trailSize) {
                return frame;
            }
        }
        return -1;
    }
};

TEST(Routine, ScaledWaitEndsOnTheFrameItsTimeIsReached) {
    RoutineGame g;
    g.runner.StartRoutine(g.runner.Timed(0.5f, "done"));
    // 0.5 s at 1/60 s per frame is 30 frames.
    EXPECT_EQ(g.FramesUntil(1), 30);
}

TEST(Routine, ScaledWaitsFreezeAtTimeScaleZeroWhileRealtimeWaitsRun) {
    RoutineGame g;
    g.game.clock().SetTimeScale(0.0f);
    g.runner.StartRoutine(g.runner.Timed(0.2f, "scaled"));
    g.runner.StartRoutine(g.runner.Real(0.2f, "real"));
    for (int i = 0; i < 60; ++i) {
        g.game.Step(FRAME);
    }
    EXPECT_EQ(g.runner.trail, (std::vector<std::string>{"real"}));
    g.game.clock().SetTimeScale(1.0f);
    // The 60 frozen frames counted nothing towards the scaled wait, so it still needs its full 0.2
    // s, which is 12 frames.
    EXPECT_EQ(g.FramesUntil(2), 12);
}

TEST(Routine, StopsWhenItsNodeIsDeactivatedButNotWhenItsComponentIsDisabled) {
    RoutineGame g;
    g.runner.StartRoutine(g.runner.Ticker());
    g.game.Step(FRAME);
    // Disabling the component leaves the routine running, hence a second tick; only deactivating
    // the node ends it.
    g.runner.SetEnabled(false);
    g.game.Step(FRAME);
    EXPECT_EQ(g.runner.trail.size(), 2u);

    g.node.SetActive(false);
    // Reactivating does not revive the routine: the next frame adds no tick and nothing is
    // pending.
    g.node.SetActive(true);
    g.game.Step(FRAME);
    EXPECT_EQ(g.runner.trail.size(), 2u);
    EXPECT_EQ(g.game.scene().routines().PendingCount(), 0u);
}

TEST(Routine, StopsWhenAParentIsDeactivatedOrTheNodeDestroyed) {
    RoutineGame g;
    Node& holder = g.game.scene().CreateNode("Holder");
    g.node.SetParent(&holder);
    g.runner.StartRoutine(g.runner.Ticker());
    holder.SetActive(false);
    // Checked without a Step in between: deactivating the parent drops the routine at once.
    EXPECT_EQ(g.game.scene().routines().PendingCount(), 0u);

    holder.SetActive(true);
    g.runner.StartRoutine(g.runner.Ticker());
    g.game.scene().Destroy(holder);
    g.game.Step(FRAME);
    EXPECT_EQ(g.game.scene().routines().PendingCount(), 0u);
}

TEST(Routine, StopAllRoutinesEndsEveryRoutineOfTheComponentOnly) {
    RoutineGame g;
    Runner& other = g.game.scene().CreateNode("Other").AddComponent<Runner>();
    g.runner.StartRoutine(g.runner.Ticker());
    g.runner.StartRoutine(g.runner.Timed(0.1f, "timed"));
    other.StartRoutine(other.Ticker());
    g.runner.StopAllRoutines();
    // Ten frames are more than the six the 0.1 s wait needs, so a surviving timed routine would
    // have left its mark.
    for (int i = 0; i < 10; ++i) {
        g.game.Step(FRAME);
    }
    EXPECT_TRUE(g.runner.trail.empty());
    EXPECT_EQ(other.trail.size(), 10u);
}

TEST(Routine, AwaitingARoutineRunsItToItsEnd) {
    RoutineGame g;
    g.runner.StartRoutine(g.runner.Nested());
    EXPECT_EQ(g.runner.trail, (std::vector<std::string>{"outer begins"}));
    // The inner wait takes 0.1 s, or 6 frames. Both later marks arrive on that same frame, so
    // returning to the outer routine costs no extra one.
    EXPECT_EQ(g.FramesUntil(3), 6);
    EXPECT_EQ(g.runner.trail, (std::vector<std::string>{"outer begins", "inner done", "outer ends"}));
}

TEST(Routine, ARoutineThatSwitchesItsOwnNodeOffEndsAtItsNextWait) {
    RoutineGame g;
    g.runner.StartRoutine(g.runner.SwitchOwnNodeOff());
    for (int i = 0; i < 5; ++i) {
        g.game.Step(FRAME);
    }
    EXPECT_EQ(g.runner.trail, (std::vector<std::string>{"still running until the next wait"}));
    EXPECT_EQ(g.game.scene().routines().PendingCount(), 0u);
}

TEST(Routine, AFailingRoutineIsLoggedAndEnds) {
    RoutineGame g;
    g.runner.StartRoutine(g.runner.Faulty());
    g.runner.StartRoutine(g.runner.Ticker());
    for (int i = 0; i < 3; ++i) {
        g.game.Step(FRAME);
    }
    // The exception does not escape Step; its text ends up in the log, and the ticker still gets
    // all three frames.
    EXPECT_TRUE(g.game.log().Contains("Routine stopped by an error: cable cut"));
    EXPECT_EQ(g.runner.trail.size(), 3u) << "other routines go on";
}

TEST(Routine, UntilWaitsForItsConditionFromTheNextFrameOn) {
    RoutineGame g;
    bool flag = false;
    g.runner.StartRoutine(g.runner.UntilFlag(&flag));
    g.game.Step(FRAME);
    EXPECT_TRUE(g.runner.trail.empty());
    flag = true;
    g.game.Step(FRAME);
    EXPECT_EQ(g.runner.trail, (std::vector<std::string>{"flag up"}));
}

TEST(Routine, FixedStepWaitEndsAfterTheNextPhysicsStep) {
    RoutineGame g;
    g.game.clock().SetTimeScale(0.0f);
    g.runner.StartRoutine(g.runner.AfterStep());
    g.game.Step(FRAME);
    EXPECT_TRUE(g.runner.trail.empty()) << "no physics step while time stands still";
    g.game.clock().SetTimeScale(1.0f);
    EXPECT_EQ(g.FramesUntil(1), 2) << "the first frame banks 1/60 s, the second reaches a 0.02 s step";
}

TEST(Routine, StartingOnAnInactiveNodeIsRefusedAndLogged) {
    RoutineGame g;
    g.node.SetActive(false);
    // 0 stands for a refused start.
    EXPECT_EQ(g.runner.StartRoutine(g.runner.Ticker()), 0u);
    EXPECT_TRUE(g.game.log().Contains("A routine cannot start on 'Runner'"));
}

}  // namespace
