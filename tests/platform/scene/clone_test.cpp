/*
 * Checks copying of node subtrees, references to nodes and components, lookups by name, path and
 * type, and world placement through parents. The tests share a small scene in which a root holds a
 * box, the box holds an inactive star, and another node stands outside that tree. A copy is
 * compared with its source field by field, and its references are followed to see whether they
 * lead to the copy or to the source. Destruction takes effect at the flush, which is when
 * references turn empty.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "tests/platform/scene/lifecycle_probe.h"

namespace {

// The members depend on their order: the scene needs the clock, and the nodes and the probe need
// the scene and the journal.
struct Template {
    Journal journal;
    Clock clock;
    Scene scene{clock};
    Node& outside = scene.CreateNode("Outside");
    Node& root = scene.CreateNode("Level");
    Node& box = scene.CreateNode("Box", &root);
    Node& star = scene.CreateNode("Star", &box);
    LifecycleProbe& probe = box.AddComponent<LifecycleProbe>(journal, "Box");

    Template() {
        root.tag = "Map";
        box.layer = 8;
        box.transform().SetLocalPosition({2.0f, 3.0f});
        box.transform().SetLocalRotation(30.0f);
        star.SetActive(false);
        // These values differ from the probe's defaults of 1.5 and "plain", so a copy that was
        // merely default-constructed would be noticed.
        probe.speed = 7.25f;
        probe.note = "edited";
        probe.target = &star;
        // One target lies inside the copied subtree and one outside, because the two are treated
        // differently when the root is copied.
        probe.targets = {&star, &outside};
        probe.SetEnabled(false);
    }
};

TEST(Instantiate, CopiesNodesAndFieldsWithFreshIdentities) {
    Template level;
    Node& copy = level.scene.Instantiate(level.root);

    ASSERT_EQ(copy.childCount(), 1u);
    Node& box = *copy.FindChild("Box");
    EXPECT_EQ(copy.tag, "Map");
    EXPECT_EQ(box.layer, 8);
    EXPECT_EQ(box.transform().localPosition(), (Vec2{2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(box.transform().localRotation(), 30.0f);
    EXPECT_FALSE(copy.Find("Box/Star")->activeSelf());

    auto* probe = box.GetComponent<LifecycleProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_NE(probe, &level.probe);
    EXPECT_NE(probe->id(), level.probe.id());
    EXPECT_FLOAT_EQ(probe->speed, 7.25f);
    EXPECT_EQ(probe->note, "edited");
    EXPECT_FALSE(probe->enabled());
    // The copied component must belong to the copied node; a plain member copy would still name
    // the source's node.
    EXPECT_EQ(&probe->node(), &box);
}

TEST(Instantiate, ReferencesInsideTheSubtreePointAtTheCopies) {
    Template level;
    Node& copy = level.scene.Instantiate(level.root);
    auto* probe = copy.FindChild("Box")->GetComponent<LifecycleProbe>();

    EXPECT_EQ(probe->target.Get(), copy.Find("Box/Star"));
    ASSERT_EQ(probe->targets.size(), 2u);
    EXPECT_EQ(probe->targets[0].Get(), copy.Find("Box/Star"));
    EXPECT_EQ(probe->targets[1].Get(), &level.outside) << "references leaving the subtree stay as they were";
    EXPECT_EQ(level.probe.target.Get(), &level.star) << "the original is untouched";
}

TEST(Instantiate, PlacesTheCopyUnderTheGivenParent) {
    Template level;
    // The box is copied without its own parent, and its local position (2, 3) is kept as it is
    // under the new one.
    Node& copy = level.scene.Instantiate(level.box, &level.outside);
    EXPECT_EQ(copy.parent(), &level.outside);
    EXPECT_EQ(level.outside.GetChild(0), &copy);
    EXPECT_EQ(copy.transform().localPosition(), (Vec2{2.0f, 3.0f}));
}

TEST(Ref, ReadsEmptyOnceTheTargetIsDestroyed) {
    Template level;
    Ref<Node> box = &level.box;
    Ref<LifecycleProbe> probe = &level.probe;
    Ref<Node> star = &level.star;

    level.scene.Destroy(level.box);
    EXPECT_TRUE(box) << "destroying waits for the end of the frame";
    // One flush removes the box, the probe on it and the star below it, so three references turn
    // empty together.
    level.scene.FlushDestroys();
    EXPECT_FALSE(box);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(star) << "the subtree goes with its node";
    EXPECT_EQ(level.root.childCount(), 0u);

    // The freed slot is reused by the next object; the old reference must not see it.
    Node& newcomer = level.scene.CreateNode("Newcomer");
    EXPECT_FALSE(box);
    EXPECT_EQ(Ref<Node>(&newcomer).Get(), &newcomer);
}

TEST(Node, FindsChildrenByNameAndPath) {
    Template level;
    EXPECT_EQ(level.root.FindChild("Box"), &level.box);
    EXPECT_EQ(level.root.FindChild("Star"), nullptr) << "only direct children";
    EXPECT_EQ(level.root.Find("Box/Star"), &level.star);
    EXPECT_EQ(level.root.Find("Box/Nothing"), nullptr);
    // A path given to the scene starts with the root's own name, while a path given to a node
    // starts with one of its children.
    EXPECT_EQ(level.scene.Find("Level/Box/Star"), &level.star);
}

TEST(Node, TypedComponentQueriesRespectActivity) {
    Template level;
    Journal journal;
    auto& hidden = level.star.AddComponent<LifecycleProbe>(journal, "Star");
    // The constructor disabled this probe, yet it is found: the query goes by whether the node is
    // active, not by whether the component is enabled.
    EXPECT_EQ(level.root.GetComponentInChildren<LifecycleProbe>(), &level.probe);
    EXPECT_EQ(level.root.GetComponentsInChildren<LifecycleProbe>().size(), 1u)
        << "the inactive star is skipped";
    EXPECT_EQ(level.root.GetComponentsInChildren<LifecycleProbe>(true).size(), 2u);
    // The search upwards begins at the node itself and here accepts a component on an inactive
    // node.
    EXPECT_EQ(level.star.GetComponentInParent<LifecycleProbe>(), &hidden);
}

TEST(Transform, WorldPlacementFollowsTheParentChain) {
    Template level;
    level.root.transform().SetLocalPosition({10.0f, 0.0f});
    level.root.transform().SetLocalRotation(90.0f);
    level.root.transform().SetLocalScale({2.0f, 2.0f});
    level.star.transform().SetLocalPosition({1.0f, 0.0f});

    // Box sits at (2, 3) rotated 30° inside a root turned 90° and doubled.
    const Vec2 boxWorld = level.box.transform().position();
    EXPECT_NEAR(boxWorld.x, 10.0f - 6.0f, 1e-4f);
    EXPECT_NEAR(boxWorld.y, 4.0f, 1e-4f);
    EXPECT_NEAR(level.star.transform().rotation(), 120.0f, 1e-4f);

    // In the root's space the star lies at about (2.87, 3.5); doubled, turned and moved, that is
    // about (3, 5.73). Once the star is detached, its local values must equal these world values.
    const Vec2 starWorld = level.star.transform().position();
    level.star.SetParent(nullptr);
    EXPECT_EQ(level.star.parent(), nullptr);
    EXPECT_NEAR(level.star.transform().localPosition().x, starWorld.x, 1e-4f) << "world position kept";
    EXPECT_NEAR(level.star.transform().localPosition().y, starWorld.y, 1e-4f);
    EXPECT_NEAR(level.star.transform().localRotation(), 120.0f, 1e-3f);
    EXPECT_NEAR(level.star.transform().localScale().x, 2.0f, 1e-4f);
}

}  // namespace

namespace {

TEST(Instantiate, AnInactiveCopyWakesOnlyWhenShown) {
    Template level;
    // The copy takes over the enabled state, so the probe must be on for OnEnable to appear later.
    // Take then discards what the source itself has logged.
    level.probe.SetEnabled(true);
    level.journal.Take();
    Node& copy = level.scene.InstantiateInactive(level.root);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(level.journal.Take(), "");
    copy.SetActive(true);
    EXPECT_EQ(level.journal.Take(), "Box.Awake Box.OnEnable");
    EXPECT_TRUE(level.root.activeSelf()) << "the original is untouched";
}

}  // namespace
