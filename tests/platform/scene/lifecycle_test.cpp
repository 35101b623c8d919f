/*
 * Checks when components receive their lifecycle hooks as nodes and components are switched,
 * copied, moved and destroyed, and how starts and updates interlock within a frame. Most cases are
 * rows of a table: each acts on a fresh parent and child, and the journal is then compared with an
 * expected string. The remaining tests drive frames by hand, where RunPendingStarts has to come
 * before Update for a newly enabled component to be updated.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/log/log.h"

#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "tests/platform/scene/lifecycle_probe.h"

namespace {

// A parent node P with a child C, each carrying a probe labelled like its node.
struct Family {
    Journal journal;
    Clock clock;
    Scene scene{clock};
    Node& parent = scene.CreateNode("P");
    Node& child = scene.CreateNode("C", &parent);
    LifecycleProbe& parentProbe = parent.AddComponent<LifecycleProbe>(journal, "P");
    LifecycleProbe& childProbe = child.AddComponent<LifecycleProbe>(journal, "C");

    // Adding a component to an active node wakes and enables it at once, so the journal is emptied
    // here and a case sees only its own events.
    Family() { journal.Take(); }
};

// One row of the table: what to do to the family, and the journal text it must produce. An empty
// expected string means that no hook may run.
struct ActivationCase {
    const char* name;
    std::function<void(Family&)> act;
    const char* expected;

    // Lets the test framework print a row by its name in place of its raw bytes.
    friend void PrintTo(const ActivationCase& run, std::ostream* out) { *out << run.name; }
};

class Activation : public testing::TestWithParam<ActivationCase> {};

TEST_P(Activation, CallsTheRightHooksInOrder) {
    Family family;
    GetParam().act(family);
    EXPECT_EQ(family.journal.Take(), GetParam().expected);
}

// Hooks run on the parent before the child. A "|" pushed into the journal by a case marks a
// moment, so the expected text also shows what had not yet happened by then. The row names become
// test names and must therefore be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, Activation,
    testing::Values(ActivationCase{"DeactivateParentDisablesSubtree",
                                   [](Family& f) { f.parent.SetActive(false); }, "P.OnDisable C.OnDisable"},
                    ActivationCase{"ReactivateParentEnablesWithoutAwake",
                                   [](Family& f) {
                                       f.parent.SetActive(false);
                                       // Drops the two OnDisable events, leaving only the
                                       // reactivation. Awake is missing from the expected text
                                       // because it runs once per component.
                                       f.journal.Take();
                                       f.parent.SetActive(true);
                                   },
                                   "P.OnEnable C.OnEnable"},
                    ActivationCase{"InactiveChildStaysOutOfParentSwitches",
                                   [](Family& f) {
                                       // The child's own switch stays off when the parent returns,
                                       // so C logs nothing after its first event.
                                       f.child.SetActive(false);
                                       f.parent.SetActive(false);
                                       f.parent.SetActive(true);
                                   },
                                   "C.OnDisable P.OnDisable P.OnEnable"},
                    ActivationCase{"ChildReturnsWhenActivatedAgain",
                                   [](Family& f) {
                                       f.child.SetActive(false);
                                       f.child.SetActive(true);
                                   },
                                   "C.OnDisable C.OnEnable"},
                    ActivationCase{"DisabledComponentMissesActivation",
                                   [](Family& f) {
                                       f.childProbe.SetEnabled(false);
                                       f.parent.SetActive(false);
                                       // Enabling under an inactive parent logs nothing yet;
                                       // C.OnEnable follows only when the parent comes back.
                                       f.childProbe.SetEnabled(true);
                                       f.parent.SetActive(true);
                                   },
                                   "C.OnDisable P.OnDisable P.OnEnable C.OnEnable"},
                    ActivationCase{"SettingTheSameStateTwiceDoesNothing",
                                   [](Family& f) {
                                       // Both are already on, so neither call changes a state and
                                       // no hook runs.
                                       f.parent.SetActive(true);
                                       f.childProbe.SetEnabled(true);
                                   },
                                   ""},
                    ActivationCase{"ComponentOnInactiveNodeWakesOnFirstActivation",
                                   [](Family& f) {
                                       Node& idle = f.scene.CreateNode("X");
                                       // The node must be inactive before the component is added,
                                       // or Awake would run during the adding and land before the
                                       // "|".
                                       idle.SetActive(false);
                                       idle.AddComponent<LifecycleProbe>(f.journal, "X");
                                       f.journal.events.push_back("|");
                                       idle.SetActive(true);
                                   },
                                   "| X.Awake X.OnEnable"},
                    ActivationCase{"DisabledComponentStillAwakes",
                                   [](Family& f) {
                                       Node& idle = f.scene.CreateNode("X");
                                       idle.SetActive(false);
                                       // Awake depends on the node becoming active and OnEnable
                                       // also on the component being enabled, so only Awake is
                                       // expected.
                                       idle.AddComponent<LifecycleProbe>(f.journal, "X").SetEnabled(false);
                                       idle.SetActive(true);
                                   },
                                   "X.Awake"},
                    ActivationCase{"CloneOfInactiveSubtreeWakesWhenActivated",
                                   [](Family& f) {
                                       f.parent.SetActive(false);
                                       f.journal.Take();
                                       // The copy starts out inactive like its source and logs
                                       // nothing before the "|". On activation each node finishes
                                       // Awake and OnEnable before its child begins.
                                       Node& copy = f.scene.Instantiate(f.parent);
                                       f.journal.events.push_back("|");
                                       copy.SetActive(true);
                                   },
                                   "| P.Awake P.OnEnable C.Awake C.OnEnable"},
                    ActivationCase{"CloneOfActiveSubtreeWakesAtOnce",
                                   [](Family& f) { f.scene.Instantiate(f.parent); },
                                   "P.Awake P.OnEnable C.Awake C.OnEnable"},
                    ActivationCase{"DestroyIsDeferredToTheFlush",
                                   [](Family& f) {
                                       f.scene.Destroy(f.parent);
                                       f.journal.events.push_back("|");
                                       // Nothing is logged until this flush. It disables the whole
                                       // subtree before it destroys any of it, so OnDestroy comes
                                       // after both OnDisable calls.
                                       f.scene.FlushDestroys();
                                   },
                                   "| P.OnDisable C.OnDisable P.OnDestroy C.OnDestroy"},
                    ActivationCase{"NeverActiveComponentGetsNoDestroyHook",
                                   [](Family& f) {
                                       Node& idle = f.scene.CreateNode("X");
                                       idle.SetActive(false);
                                       idle.AddComponent<LifecycleProbe>(f.journal, "X");
                                       // X never woke, so it gets neither OnDisable nor OnDestroy.
                                       f.scene.Destroy(idle);
                                       f.scene.FlushDestroys();
                                   },
                                   ""},
                    ActivationCase{"DestroyingOneComponentLeavesTheNode",
                                   [](Family& f) {
                                       f.scene.Destroy(f.childProbe);
                                       f.scene.FlushDestroys();
                                       // With its only probe gone, the child has nothing left to
                                       // log, and just the parent's event follows.
                                       f.parent.SetActive(false);
                                   },
                                   "C.OnDisable C.OnDestroy P.OnDisable"},
                    ActivationCase{"ReparentingUnderInactiveNodeDisables",
                                   [](Family& f) {
                                       Node& idle = f.scene.CreateNode("X");
                                       idle.SetActive(false);
                                       // The child's own switch is still on; it is disabled
                                       // because its new parent is inactive.
                                       f.child.SetParent(&idle);
                                   },
                                   "C.OnDisable"}),
    [](const testing::TestParamInfo<ActivationCase>& info) { return info.param.name; });

TEST(Lifecycle, StartRunsOnceBeforeTheFirstUpdate) {
    Family family;
    family.childProbe.SetEnabled(false);
    family.journal.Take();
    // The disabled child gets no Start here and is left waiting until it is enabled.
    family.scene.RunPendingStarts();
    family.scene.Update();
    EXPECT_EQ(family.journal.Take(), "P.Start");
    EXPECT_EQ(family.parentProbe.updates, 1);
    EXPECT_EQ(family.childProbe.updates, 0);

    family.childProbe.SetEnabled(true);
    // The child is enabled but not started, since no RunPendingStarts has come in between, so this
    // update passes it by.
    family.scene.Update();
    EXPECT_EQ(family.childProbe.updates, 0) << "no Update before Start";
    family.scene.RunPendingStarts();
    family.scene.Update();
    // Switching the pair off and on brings OnDisable and OnEnable again, but no second Start at
    // the next RunPendingStarts.
    family.parent.SetActive(false);
    family.parent.SetActive(true);
    family.scene.RunPendingStarts();
    EXPECT_EQ(family.journal.Take(), "C.OnEnable C.Start P.OnDisable C.OnDisable P.OnEnable C.OnEnable");
    EXPECT_EQ(family.childProbe.updates, 1);
}

TEST(Lifecycle, ComponentEnabledDuringUpdateWaitsForTheNextFrame) {
    Journal journal;
    Clock clock;
    Scene scene(clock);
    Node& node = scene.CreateNode("N");
    auto& late = node.AddComponent<LifecycleProbe>(journal, "late");
    late.SetEnabled(false);

    // Switches the other probe on from inside an update. The pointer is set after the component is
    // added, which is early enough because it is first used in Update.
    struct Enabler : ComponentBase<Enabler> {
        LifecycleProbe* other = nullptr;
        void Update() override { other->SetEnabled(true); }
    };
    node.AddComponent<Enabler>().other = &late;
    scene.RunPendingStarts();
    // The late probe becomes enabled during this pass but has not had its Start, so it is not
    // updated until the next round of starts and updates.
    scene.Update();
    EXPECT_EQ(late.updates, 0);
    scene.RunPendingStarts();
    scene.Update();
    EXPECT_EQ(late.updates, 1);
}

TEST(Lifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    Journal journal;
    Clock clock;
    Scene scene(clock);
    Log log;
    // Capturing has to begin before the failing update, because the message is read back from the
    // log at the end.
    log.Capture();
    struct Faulty : ComponentBase<Faulty> {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Node& node = scene.CreateNode("Broken");
    node.AddComponent<Faulty>();
    auto& probe = scene.CreateNode("Fine").AddComponent<LifecycleProbe>(journal, "F");
    scene.RunPendingStarts();
    // The exception must stay inside Update: the other node still gets its update, and the log
    // names the hook, the node and the exception's text.
    scene.Update();
    EXPECT_EQ(probe.updates, 1);
    EXPECT_TRUE(log.Contains("Update failed on 'Broken': boom"));
}

}  // namespace
