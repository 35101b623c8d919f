/*
 * Builds hints from plain scene nodes, reveals them and checks which segments show, how they pulse
 * and what is drawn. Each child node with an A and a B marker becomes a segment, and the hintTimer
 * entries decide the reveal order. How many are revealed comes from a value stored per level and
 * mode, which the tests write before asking for the hint. The later tests run the same hint inside
 * a generated level and through its view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/theme_table.h"
#include "flow/controller.h"
#include "level/hints/hint.h"
#include "level/hints/hint_view.h"
#include "platform/render/draw_list.h"
#include "profile/pref_info.h"
#include "tests/level/objects/swipe_fixture.h"

namespace {

// The hint is set up with this pair and the stored reveal value is written under it; both must
// match or ShowNext would read another level's value.
constexpr int LEVEL = 4;
constexpr GameMode MODE = GameMode::KillThemAll;

// A hint node built in code, beside the flow whose hint flag it sets.
struct HintWorld {
    Game game{Game::Settings{.profilePath = "", .seed = 2, .captureLog = true}};
    Node& root = game.scene().CreateNode("Level");
    FlowStandIn& flow = root.AddComponent<FlowStandIn>();
    Node& hintNode = game.scene().CreateNode("Hint", &root);
    Hint& hint = hintNode.AddComponent<Hint>();

    // The markers are placed relative to the segment node, so moving the segment with the last
    // argument shifts the cut in the world but leaves its local points alone.
    Node& Segment(const std::string& name, Vec2 a, Vec2 b, Vec2 at = {}) {
        Node& segment = game.scene().CreateNode(name, &hintNode);
        segment.transform().SetLocalPosition(at);
        game.scene().CreateNode("A", &segment).transform().SetLocalPosition(a);
        game.scene().CreateNode("B", &segment).transform().SetLocalPosition(b);
        return segment;
    }

    void SetUp() { hint.SetUp(std::make_shared<LevelData>(LEVEL, MODE)); }

    // Names of the shown segments in reveal order, with their labels: "Second:0 Third:1".
    std::string Shown() const {
        std::string shown;
        for (const auto& segment : hint.list) {
            // Both conditions must hold, so a segment that is marked as revealed but whose node is
            // off does not count as shown.
            if (segment->isActivated && segment->obj->activeSelf()) {
                shown += (shown.empty() ? "" : " ") + segment->obj->name + ":" +
                         std::to_string(segment->hintTexts[0].number);
            }
        }
        return shown;
    }
};

TEST(Hint, BuildsSegmentsInKeyOrderHiddenWithLinesShortOfTheirMarkers) {
    HintWorld w;
    // Entries belong to the children by position: First has 3, Second 1 and Third 2. Sorted by
    // key, the list becomes Second, Third, First.
    w.hint.hintTimer = {3.0f, 1.0f, 2.0f};
    w.Segment("First", {0, 0}, {11, 0});
    w.Segment("Second", {0, 1}, {0, 4}, {10, 0});
    w.Segment("Third", {1, 1}, {2, 2});
    w.SetUp();

    ASSERT_EQ(w.hint.Count(), 3);
    std::string order;
    for (const auto& segment : w.hint.list) {
        order += segment->obj->name + "#" + std::to_string(segment->index) + "=" +
                 std::to_string(segment->hintTexts[1].number) + " ";
        EXPECT_FALSE(segment->obj->activeSelf()) << "hidden until revealed";
        EXPECT_FALSE(segment->isActivated);
        // The label colour is taken from the block colour one past the mode's number.
        EXPECT_EQ(segment->hintTexts[0].color, ThemeTable::Current().BlockColor(ToInt(MODE) + 1));
    }
    // The number after # is the place in the sorted list, the one after = the place among the
    // children. Second is child 1 but comes first, hence Second#0=1.
    EXPECT_EQ(order, "Second#0=1 Third#1=2 First#2=0 ") << "labels keep the child number until shown";
    EXPECT_EQ(w.hint.list[0]->next, w.hint.list[1].get());
    EXPECT_EQ(w.hint.list[1]->next, w.hint.list[2].get());
    EXPECT_EQ(w.hint.list[2]->next, nullptr);

    const HintSegment& first = *w.hint.list[2];
    // On a cut of length 11 each end is pulled in by 1/11, about 0.09, so the line runs from 0.09
    // to 10.91.
    EXPECT_EQ(first.lr[0], (Vec2{1.0f / 11.0f, 0.0f}));
    EXPECT_EQ(first.lr[1], (Vec2{11.0f - 1.0f / 11.0f, 0.0f}));
    const HintSegment& second = *w.hint.list[0];
    EXPECT_EQ(second.pointA, (Vec2{0, 1}));
    // The local point (0, 1) plus the segment's position (10, 0) gives (10, 1).
    EXPECT_EQ(second.WorldPointA(), (Vec2{10, 1})) << "swipes and guided cuts use where the marker is";
}

TEST(Hint, ShowsTheSegmentsUpToTheRevealedOneNumberedInRevealOrder) {
    struct Case {
        int stored;
        bool developerSwitch;
        const char* shown;
    };
    // The stored number is the index of the last revealed segment: -1 reveals none, 0 the first
    // and 2 all three. With three segments, 3 is past the end and shows nothing. The developer
    // switch shows them all even when -1 is stored.
    const Case cases[] = {
        {-1, false, ""},
        {0, false, "Second:0"},
        {2, false, "Second:0 Third:1 First:2"},
        {3, false, ""},
        {-1, true, "Second:0 Third:1 First:2"},
    };
    for (const Case& c : cases) {
        HintWorld w;
        w.hint.hintTimer = {3.0f, 1.0f, 2.0f};
        w.Segment("First", {0, 0}, {1, 0});
        w.Segment("Second", {0, 1}, {1, 1});
        w.Segment("Third", {0, 2}, {1, 2});
        w.SetUp();
        PrefInfo::SetLevelSingleHint(LEVEL, MODE, c.stored);
        Controller::TEST_MODE_HINT = c.developerSwitch;

        const bool shown = w.hint.ShowNext();
        // The switch is static and shared with other tests, so it is put back right after the one
        // call that needs it.
        Controller::TEST_MODE_HINT = false;

        const bool expected = std::string(c.shown) != "";
        EXPECT_EQ(shown, expected) << c.stored;
        EXPECT_EQ(w.Shown(), c.shown) << c.stored;
        EXPECT_EQ(w.flow.isUsingHint2, expected) << c.stored;
        EXPECT_EQ(w.hint.currentHint != nullptr, expected) << c.stored;
        // The log line is expected exactly in the cases where nothing is shown.
        EXPECT_EQ(w.game.log().Contains("FINE: \n"), !expected) << c.stored;
    }
}

TEST(Hint, AMalformedSegmentIsLoggedAndAShowingThatReachesItShowsNothing) {
    HintWorld w;
    // Three entries for four children leave the last one, "No key", without a place in the order.
    w.hint.hintTimer = {1.0f, 2.0f, 3.0f};
    w.Segment("Good", {0, 0}, {1, 0});
    w.game.scene().CreateNode("A", &w.game.scene().CreateNode("One marker", &w.hintNode));
    // Both markers on the same point give the cut no direction.
    w.Segment("One place", {2, 2}, {2, 2});
    w.Segment("No key", {0, 1}, {1, 1});
    w.SetUp();

    ASSERT_EQ(w.hint.Count(), 4);
    for (const char* problem : {"two end markers", "one place", "no hintTimer entry"}) {
        EXPECT_TRUE(w.game.log().Contains(problem)) << problem;
    }
    PrefInfo::SetLevelSingleHint(LEVEL, MODE, 0);
    // The three malformed segments take places 0 to 2 and push the good one to 3. A stored 0
    // therefore reaches a malformed segment first, and the whole showing is refused.
    EXPECT_FALSE(w.hint.ShowNext()) << "empty segments come first";
    EXPECT_EQ(w.Shown(), "");
    ASSERT_FALSE(w.hint.list[3]->IsEmpty());
    EXPECT_EQ(w.hint.list[3]->obj->name, "Good");
    EXPECT_FALSE(w.hint.list[3]->obj->activeSelf()) << "not even the good segment behind them";
}

TEST(Hint, RevealedSegmentsPulseOnceAFrame) {
    HintWorld w;
    w.hint.hintTimer = {1.0f, 2.0f};
    w.Segment("Shown", {0, 0}, {1, 0});
    w.Segment("Hidden", {0, 1}, {1, 1});
    w.SetUp();
    PrefInfo::SetLevelSingleHint(LEVEL, MODE, 0);
    ASSERT_TRUE(w.hint.ShowNext());

    bool sawTransparent = false;
    for (int frame = 0; frame < 40; ++frame) {
        w.game.Step(LevelFixture::FRAME);
        // The expected opacity is worked out from the hint's current angle, with the negative half
        // of the sine cut to 0. At an angle of 4 the sine is about -0.76, so the segment is fully
        // transparent.
        const float expected = std::clamp(std::sin(w.hint.angle), 0.0f, 1.0f);
        EXPECT_FLOAT_EQ(w.hint.list[0]->c.a, expected) << frame;
        sawTransparent = sawTransparent || expected == 0.0f;
    }
    EXPECT_NEAR(w.hint.angle, 40 * Hint::PULSE_STEP, 1e-4f) << "per frame, not per second";
    EXPECT_TRUE(sawTransparent) << "the negative half of the wave shows as transparent";
    EXPECT_FLOAT_EQ(w.hint.list[1]->c.a, 1.0f) << "only revealed segments pulse";
    // The pulse changes only the opacity and leaves the colour as it was.
    EXPECT_EQ(w.hint.list[0]->c.r, 1.0f);
}

TEST(Hint, TheLevelBuildsItsHintOnceAndHidesItOnEveryClean) {
    SwipeFixture f;
    LevelMap& map = f.StartHintLevel();
    ASSERT_TRUE(map.hint);
    EXPECT_EQ(map.GetHintCount(), 2);
    EXPECT_EQ(map.hint->list[0]->obj->name, "Down");
    // With two segments, index 1 is the last, so both are revealed and both have to be hidden
    // again by the restart.
    PrefInfo::SetLevelSingleHint(SwipeFixture::HINT_LEVEL, GameMode::MoveTheBox, 1);
    // Cleared first, so that the check after the call shows ShowHint setting it.
    map.canShowHint = false;
    EXPECT_TRUE(map.ShowHint());
    EXPECT_TRUE(map.canShowHint);
    // Kept as a plain pointer to compare identity after the restart. The test relies on the map
    // living on when the same level starts again.
    HintSegment* first = map.hint->list[0].get();

    f.Start(GameMode::MoveTheBox, SwipeFixture::HINT_LEVEL);
    EXPECT_EQ(map.hint->list[0].get(), first) << "not built again";
    EXPECT_FALSE(first->isActivated);
    EXPECT_FALSE(first->obj->activeSelf());
    EXPECT_FALSE(map.hint->list[1]->obj->activeSelf());
}

TEST(Hint, ALevelWithoutSegmentsHasNothingToShow) {
    SwipeFixture f;
    LevelMap& map = f.Start(GameMode::MoveTheBox, 1);
    EXPECT_EQ(map.GetHintCount(), 0);
    EXPECT_FALSE(map.ShowHint());
    EXPECT_TRUE(f.game.log().Contains("FINE: \n"));
    EXPECT_FALSE(f.flow.isUsingHint2);
}

}  // namespace

namespace {

// A source that knows no picture: every picture draws as a plain quad.
class NoPictures : public SpriteSource {
public:
    const SpriteFrame* Find(std::string_view) const override { return nullptr; }
};

// Only revealed segments are drawn, and a segment at the pulse's dark end keeps its numbered badges.
TEST(HintView, DrawsTheRevealedCutsOnly) {
    HintWorld w;
    w.hint.hintTimer = {1.0f, 2.0f};
    w.Segment("First", {0, 0}, {2, 0});
    w.Segment("Second", {0, 1}, {2, 1});
    w.SetUp();
    auto& view = w.hintNode.AddComponent<HintView>();
    const NoPictures pictures;
    // Each call draws into a fresh list, so counts do not add up between calls. Three indices make
    // one triangle.
    const auto drawnTriangles = [&] {
        DrawList list;
        DrawContext context{list, pictures};
        view.Draw(context);
        return list.indices().size() / 3;
    };
    EXPECT_EQ(drawnTriangles(), 0u) << "nothing is revealed yet";

    // Activated directly instead of through ShowNext, so neither the stored value nor the flow
    // plays a part in what is drawn.
    w.hint.list[0]->Active();
    // Full opacity makes sure that the dashes are part of the count that the second cut is
    // measured against.
    w.hint.list[0]->SetAlpha(1.0f);
    const size_t oneCut = drawnTriangles();
    EXPECT_GT(oneCut, 8u) << "dashes and two badges";

    w.hint.list[1]->Active();
    // Both cuts are 2 long, so they have equally many dashes and the total must be exactly double.
    EXPECT_EQ(drawnTriangles(), 2 * oneCut) << "a second cut of the same length draws as much again";
}

}  // namespace
