#include <gtest/gtest.h>

#include "level/hints/hint.h"
#include "level/objects/block.h"
#include "platform/physics/rigidbody2d.h"
#include "profile/pref_info.h"
#include "tests/level/objects/swipe_fixture.h"

namespace {

const Vec2 LEFT_OF_ROW{-4.5f, 0.5f};
const Vec2 RIGHT_OF_ROW{4.5f, 0.5f};

// Collects the direct children that are active and named as pieces. A piece that has been cut
// again is inactive and therefore left out.
std::vector<Node*> Pieces(const Node& group) {
    std::vector<Node*> pieces;
    for (size_t i = 0; i < group.childCount(); ++i) {
        Node* child = group.GetChild(i);
        if (child->activeSelf() && child->name.starts_with("CLONE ")) {
            pieces.push_back(child);
        }
    }
    return pieces;
}

// A block that was cut stays in the group but inactive, so this counts active children that are
// not pieces. An untouched level gives 4: three blocks and the stone. The group must exist, since
// the result of FindChild is used unchecked.
int WholeBlocks(const Node& content) {
    int whole = 0;
    const Node& group = *content.FindChild("Slice-able Objects");
    for (size_t i = 0; i < group.childCount(); ++i) {
        whole += group.GetChild(i)->activeSelf() && !group.GetChild(i)->name.starts_with("CLONE ") ? 1 : 0;
    }
    return whole;
}

TEST(SwipeSlicer, ASwipeAcrossThreeBlocksTakesOneSnapshotOfTheWholeRowAndCountsOneCut) {
    SwipeFixture f;
    LevelMap& map = f.StartHintLevel();
    f.Swipe(LEFT_OF_ROW, RIGHT_OF_ROW);

    EXPECT_EQ(f.flow.cuts, 1);
    EXPECT_EQ(map.currentTotalSlice, 1);
    EXPECT_EQ(f.Logged("DETECTED CUT"), 1) << "one snapshot for the swipe";
    // This has to hold before cloneMap is used below, as there is no snapshot to look at
    // otherwise.
    ASSERT_TRUE(map.CanReverse());
    EXPECT_EQ(WholeBlocks(*map.cloneMap), 4) << "taken before any piece existed";
    EXPECT_TRUE(Pieces(*map.cloneMap->FindChild("Slice-able Objects")).empty());
    EXPECT_FALSE(f.swipe.isCheck) << "ready for the next swipe";

    const auto pieces = Pieces(*map.content->FindChild("Slice-able Objects"));
    // Three blocks with two halves each.
    EXPECT_EQ(pieces.size(), 6u);
    for (Node* piece : pieces) {
        // A piece that still referred to the body of the block it came from would steer the wrong
        // object.
        EXPECT_EQ(piece->GetComponent<Block>()->GetRigidbody(), piece->GetComponent<Rigidbody2D>())
            << piece->name << " drives its own body";
    }
    EXPECT_EQ(WholeBlocks(*map.content), 1) << "only the stone is left whole";
}

TEST(SwipeSlicer, ASwipeThatCutsNothingTakesNoSnapshotAndCountsNothing) {
    SwipeFixture f;
    LevelMap& map = f.StartHintLevel();
    f.Swipe({5.5f, 2.0f}, {6.5f, -0.2f});  // across the stone, which must stay whole
    f.Swipe({-1.0f, 3.0f}, {1.0f, 3.0f});  // through the air

    EXPECT_EQ(f.flow.cuts, 0);
    EXPECT_EQ(map.currentTotalSlice, 0);
    EXPECT_FALSE(map.CanReverse());
    EXPECT_EQ(f.Logged("DETECTED CUT"), 0);
    EXPECT_TRUE(f.BlockNode(map, "Stone").activeSelf());
}

TEST(SwipeSlicer, NothingIsCutWhileTheFlowForbidsCutting) {
    // The gate is set anew before each of the three frames, so a case can refuse one stage of a
    // swipe and allow the others.
    struct Case {
        const char* name;
        bool allowedAtPress;
        bool allowedWhileDragging;
        bool allowedAtRelease;
    };
    const Case cases[] = {
        {"forbidden throughout", false, false, false},
        {"allowed only after the press", false, true, true},
        {"forbidden while dragging", true, false, true},
        {"forbidden at the release", true, true, false},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the pointer, the counters and the cut state of one
        // from reaching the next.
        SwipeFixture f;
        LevelMap& map = f.StartHintLevel();
        f.flow.canSlice = c.allowedAtPress;
        f.pointer.Press(LEFT_OF_ROW);
        f.game.Step(LevelFixture::FRAME);
        f.flow.canSlice = c.allowedWhileDragging;
        f.pointer.MoveTo(RIGHT_OF_ROW);
        f.game.Step(LevelFixture::FRAME);
        f.flow.canSlice = c.allowedAtRelease;
        f.pointer.Release();
        f.game.Step(LevelFixture::FRAME);

        EXPECT_EQ(f.flow.cuts, 0) << c.name;
        EXPECT_EQ(WholeBlocks(*map.content), 4) << c.name;
        // Wherever the refusal comes, the press must be forgotten as well, or a later frame could
        // go on with a half-finished swipe.
        EXPECT_FALSE(f.swipe.mouseDown) << c.name;
        EXPECT_FALSE(f.line.isActive) << c.name << ": no line is left drawn";
    }
}

TEST(SwipeSlicer, ARefusedReleaseDoesNotCutAgainAlongThePreviousSwipe) {
    SwipeFixture f;
    LevelMap& map = f.StartHintLevel();
    f.Swipe({-1.0f, 3.0f}, {1.0f, 3.0f});
    // The pair keeps its values between swipes, and a refused press does not replace them. The
    // release must therefore depend on an accepted press and not on whatever the pair holds.
    f.swipe.pair = {LEFT_OF_ROW, RIGHT_OF_ROW};  // as if the last swipe had crossed the row
    f.flow.canSlice = false;                     // a panel is open while the player presses on it
    f.pointer.Press({0.0f, 5.0f});
    f.game.Step(LevelFixture::FRAME);
    f.flow.canSlice = true;  // and closes before the release
    f.pointer.Release();
    f.game.Step(LevelFixture::FRAME);

    EXPECT_EQ(f.flow.cuts, 0);
    EXPECT_EQ(WholeBlocks(*map.content), 4);
}

TEST(SwipeSlicer, AtTheCutLimitASwipeIsRefusedAndOnlyALongOneWarns) {
    struct Case {
        Vec2 to;
        int warnings;
    };
    // The lengths are 0, 0.3 and 9. A tap or a slight slip at the limit stays quiet, and just the
    // real attempt warns the player.
    const Case cases[] = {{LEFT_OF_ROW, 0}, {LEFT_OF_ROW + Vec2{0.3f, 0.0f}, 0}, {RIGHT_OF_ROW, 1}};
    for (const Case& c : cases) {
        SwipeFixture f;
        LevelMap& map = f.StartHintLevel();
        map.sliceLimit = true;
        // With the limit on and the count raised to its maximum, the next swipe is one too many.
        map.currentTotalSlice = map.totalPossibleSlice;
        f.Swipe(LEFT_OF_ROW, c.to);

        const float length = Distance(LEFT_OF_ROW, c.to);
        EXPECT_EQ(f.flow.warnings, c.warnings) << "swipe of " << length;
        EXPECT_EQ(f.flow.cuts, 0) << "swipe of " << length;
        EXPECT_EQ(WholeBlocks(*map.content), 4) << "swipe of " << length;
        EXPECT_FALSE(map.CanReverse()) << "no snapshot for a refused swipe of " << length;
        EXPECT_FALSE(f.line.isActive) << "the line ends with a refused swipe of " << length;
    }
}

TEST(SwipeSlicer, TheFirstCutCallbackRunsOnTheFirstCuttingSwipeOnly) {
    SwipeFixture f;
    LevelMap& map = f.StartHintLevel();
    int calls = 0;
    bool snapshotFirst = false;
    f.swipe.AddEvent([&] {
        ++calls;
        // Read inside the callback, because after the swipe a snapshot would exist whichever of
        // the two came first.
        snapshotFirst = map.CanReverse();
    });
    f.Swipe({-1.0f, 3.0f}, {1.0f, 3.0f});
    EXPECT_EQ(calls, 0) << "a swipe that cuts nothing is not the first cut";
    // Two upright swipes, through the left and then the right block. Both cut, but the callback is
    // dropped after the first, which leaves call empty.
    f.Swipe({-3.0f, 2.0f}, {-3.0f, -0.2f});
    f.Swipe({3.0f, 2.0f}, {3.0f, -0.2f});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(snapshotFirst) << "the snapshot is taken before the callback runs";
    EXPECT_FALSE(f.swipe.call);
}

// The level's hint shown up to its last segment: "Down" (revealed first) and "Across".
struct ShownHint : SwipeFixture {
    // Starting the level comes first because the members below follow pointers into its hint, and
    // they are initialised in this order.
    LevelMap& map = StartHintLevel();
    Hint& hint = *map.hint;
    HintSegment& down = *hint.list[0];
    HintSegment& across = *hint.list[1];

    ShownHint() {
        // The hint progress has to be stored before ShowHint is called, so that both segments are
        // on display.
        PrefInfo::SetLevelSingleHint(HINT_LEVEL, GameMode::MoveTheBox, 1);
        EXPECT_TRUE(map.ShowHint());
    }
};

TEST(SwipeSlicer, SwipeEndsSnapToTheNearestShownHintEndWithinReach) {
    ShownHint f;
    ASSERT_TRUE(f.flow.isUsingHint2);
    f.pointer.Press({0.2f, 2.1f});
    f.game.Step(LevelFixture::FRAME);
    // The pointer is about 0.22 from the segment's end, near enough to be moved onto it.
    EXPECT_EQ(f.swipe.pair.a, (Vec2{0.0f, 2.0f})) << "starts exactly at the end of Down";
    EXPECT_EQ(f.swipe.pair.b, f.swipe.pair.a) << "the press frame is the drag's first frame too";
    f.pointer.MoveTo({-0.2f, -0.15f});
    f.game.Step(LevelFixture::FRAME);
    // Here the distance is 0.25, still within reach. The next move ends about 1 away from this end
    // and is left alone, which also clears the current segment.
    EXPECT_EQ(f.swipe.pair.b, (Vec2{0.0f, -0.3f}));
    EXPECT_EQ(f.swipe.currentHintSegment(), &f.down);
    f.pointer.MoveTo({1.0f, -0.15f});
    f.game.Step(LevelFixture::FRAME);
    EXPECT_EQ(f.swipe.pair.b, (Vec2{1.0f, -0.15f})) << "out of reach, the pointer is taken as it is";
    EXPECT_EQ(f.swipe.currentHintSegment(), nullptr);
}

TEST(SwipeSlicer, SnappingTakesTheEndNearestThePointerNotOneNearAnEarlierEnd) {
    ShownHint f;
    // Two ends close together: Down's at 0.2 from the press, Across's 0.33 from it but only 0.13 from Down's.
    f.down.pointA = {0.2f, 2.0f};
    f.across.pointA = {0.33f, 2.0f};
    f.pointer.Press({0.0f, 2.0f});
    f.game.Step(LevelFixture::FRAME);
    // Measuring from the end already chosen, at 0.2, instead of from the pointer would carry the
    // swipe on to 0.33.
    EXPECT_EQ(f.swipe.pair.a, (Vec2{0.2f, 2.0f}));
}

TEST(SwipeSlicer, NoSnappingWhileNoHintIsOnDisplay) {
    ShownHint f;
    // The segments are still there, but with the flag off the swipe keeps its raw ends, and a long
    // swipe along Down does not hide it.
    f.flow.isUsingHint2 = false;
    f.Swipe({0.2f, 2.1f}, {-0.25f, -0.15f});
    EXPECT_EQ(f.swipe.pair.a, (Vec2{0.2f, 2.1f}));
    EXPECT_EQ(f.swipe.pair.b, (Vec2{-0.25f, -0.15f}));
    EXPECT_TRUE(f.down.isActivated);
}

TEST(SwipeSlicer, ALongSwipeEndingOnAHintSegmentHidesIt) {
    struct Case {
        Vec2 from;
        Vec2 to;
        bool hidden;
    };
    // Each swipe is measured with its ends snapped. The end at -0.2 moves to -0.3, so a start at
    // -1.1 gives a length of 0.8 and hides the segment, while a start at -0.8 gives 0.5 and does
    // not.
    const Case cases[] = {
        {{0.0f, 2.0f}, {0.1f, -0.2f}, true},
        {{0.0f, -1.1f}, {0.1f, -0.2f}, true},   // started off the hint, ended on it
        {{0.0f, -0.8f}, {0.1f, -0.2f}, false},  // 0.5 long
        {{0.0f, 2.0f}, {1.0f, -0.2f}, false},   // ended off the hint
    };
    for (const Case& c : cases) {
        ShownHint f;
        f.Swipe(c.from, c.to);
        EXPECT_EQ(!f.down.isActivated, c.hidden) << c.from.x << "," << c.from.y << " to " << c.to.x;
        EXPECT_EQ(f.down.obj->activeSelf(), !c.hidden);
        EXPECT_TRUE(f.across.isActivated);
    }
}

TEST(SwipeSlicer, AHintedSwipeCutsExactlyAlongTheSegmentAndCountsOneCut) {
    ShownHint f;
    // Both ends are within 0.3 of Down's ends, so the slanted swipe becomes an upright cut at x =
    // 0.
    f.Swipe({0.15f, 2.2f}, {-0.2f, -0.1f});

    EXPECT_EQ(f.flow.cuts, 1);
    EXPECT_EQ(f.map.currentTotalSlice, 1);
    EXPECT_FALSE(f.BlockNode(f.map, "Middle").activeSelf());
    const auto pieces = Pieces(*f.map.content->FindChild("Slice-able Objects"));
    ASSERT_EQ(pieces.size(), 2u);
    for (Node* piece : pieces) {
        // The block is 1 wide, so halves cut exactly in the middle have their centres at -0.25 and
        // 0.25. A slanted cut would miss these values.
        EXPECT_NEAR(std::abs(piece->transform().position().x), 0.25f, 1e-3f) << "halves of the middle block";
    }
    EXPECT_FALSE(f.down.isActivated);
}

TEST(SwipeSlicer, SliceCutsAlongEachHintSegmentAsIfSwiped) {
    ShownHint f;
    // List order matters for the total: Down first splits the middle block in two, then Across
    // halves those two pieces and both outer blocks, which gives 4 x 2 = 8.
    for (const auto& segment : f.hint.list) {
        EXPECT_TRUE(f.swipe.Slice(segment->WorldPointA(), segment->WorldPointB()));
    }
    EXPECT_EQ(f.flow.cuts, 2);
    EXPECT_EQ(f.map.currentTotalSlice, 2);
    EXPECT_EQ(Pieces(*f.map.content->FindChild("Slice-able Objects")).size(), 8u)
        << "the middle halves are cut again, the outer blocks once";
    EXPECT_EQ(f.Logged("DETECTED CUT"), 2);
    // Through empty air the call returns false and leaves the count of cuts as it was.
    EXPECT_FALSE(f.swipe.Slice({-1.0f, 3.0f}, {1.0f, 3.0f}));
    EXPECT_EQ(f.flow.cuts, 2);
}

}  // namespace
