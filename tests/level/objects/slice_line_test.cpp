/*
 * Drives SliceLine through whole swipes and checks what the player sees and hears: line, markers,
 * finger and particles during the swipe, then trace, cut particles and sounds after a cut. The
 * later tests change effect packs. SetEffect picks its parts from a pack's children by their
 * place, and when a needed part or the pack's sounds are missing it logs an error and falls back
 * to effect 0. Pointer changes take effect on a game step, and destroyed parts are flushed before
 * SetEffect looks for them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "profile/pref_info.h"
#include "tests/level/objects/swipe_fixture.h"

namespace {

// A level segment 9 long with its middle at (0, 0.5); the expected trace and particle sizes below
// follow from these numbers.
const Vec2 FROM{-4.5f, 0.5f};
const Vec2 TO{4.5f, 0.5f};

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// An empty reference counts as hidden, and so does a node that is active itself under an inactive
// parent.
bool Shown(const Ref<Node>& node) {
    return node && node->activeInHierarchy();
}

// What the player sees of the line: its points, its markers, where the finger is and whether it trails.
struct Drawn {
    // Held by reference, so one Drawn reports the current state after every step. The parts are
    // used without a null check, so it suits only a line whose pack has them.
    const SliceLine& line;

    int points() const { return line.sliceLineLR->positionCount(); }
    bool markers() const { return Shown(line.startPosPointer) && Shown(line.endPosPointer); }
    bool trailing() const { return line.trail->emitting; }
    Vec2 finger() const { return line.fingerHolder->transform().position(); }
};

TEST(SliceLine, FollowsTheSwipeFromPressToRelease) {
    SwipeFixture f;
    f.StartHintLevel();
    SliceLine& line = f.line;
    const Drawn drawn{line};
    EXPECT_FALSE(line.isActive);

    f.pointer.Press(FROM);
    f.game.Step(LevelFixture::FRAME);
    EXPECT_TRUE(line.isActive);
    EXPECT_EQ(drawn.points(), 0) << "no line for a swipe shorter than 0.1";
    EXPECT_FALSE(drawn.markers());
    EXPECT_FALSE(drawn.trailing());
    ExpectNear(drawn.finger(), FROM, "the finger waits at the press");

    // This is FROM + (3, 3), which gives the 45 degree angle, the middle at (-3, 2) and a length
    // of about 4.24 for the checks below.
    const Vec2 end{-1.5f, 3.5f};
    f.pointer.MoveTo(end);
    f.game.Step(LevelFixture::FRAME);
    ASSERT_EQ(drawn.points(), 2);
    for (const Ref<LineRenderer>& layer : line.sliceLineLayers) {
        EXPECT_EQ(layer->GetPosition(0), FROM);
        EXPECT_EQ(layer->GetPosition(1), end) << "every layer of the line follows";
    }
    EXPECT_TRUE(drawn.markers());
    ExpectNear(line.startPosPointer->transform().position(), FROM, "start marker");
    EXPECT_NEAR(line.startPosPointer->transform().rotation(), 45.0f, 1e-3f) << "turned toward the end";
    ExpectNear(line.endPosPointer->transform().position(), end, "end marker");
    ExpectNear(drawn.finger(), end, "finger");
    EXPECT_TRUE(drawn.trailing());
    EXPECT_TRUE(line.linePS->isPlaying());
    EXPECT_TRUE(line.fingerPS->isPlaying());
    ExpectNear(line.linePSHolder->transform().position(), {-3.0f, 2.0f}, "line particles at the middle");
    EXPECT_NEAR(line.linePSHolder->transform().rotation(), 45.0f, 1e-3f);
    ExpectNear(line.linePS->shape.shapeScale, {Distance(FROM, end) * 0.5f, 0.0f}, "over the whole line");

    // About 0.07 from the press, so the swipe is again too short to show a line, though the
    // pointer is still down.
    f.pointer.MoveTo(FROM + Vec2{0.05f, 0.05f});
    f.game.Step(LevelFixture::FRAME);
    EXPECT_EQ(drawn.points(), 0) << "drawn back to under 0.1";
    EXPECT_FALSE(drawn.markers());
    EXPECT_FALSE(drawn.trailing());
    EXPECT_FALSE(line.linePS->isPlaying());
    ExpectNear(drawn.finger(), FROM, "back at the press");

    // Drawn out once more, so that the release has a visible line, markers and particles to clear
    // away.
    f.pointer.MoveTo({-1.0f, 3.0f});
    f.game.Step(LevelFixture::FRAME);
    f.pointer.Release();
    f.game.Step(LevelFixture::FRAME);
    EXPECT_FALSE(line.isActive);
    EXPECT_EQ(drawn.points(), 0);
    EXPECT_FALSE(drawn.markers());
    EXPECT_FALSE(drawn.trailing());
    EXPECT_FALSE(line.linePS->isPlaying());
    EXPECT_FALSE(line.fingerPS->isPlaying());
    EXPECT_FALSE(Shown(line.lineTraceHolder)) << "a swipe that cut nothing leaves no trace";
    EXPECT_FALSE(line.slicePs->isPlaying()) << "nor cut particles";
    EXPECT_TRUE(f.sounds.requests.empty()) << "and makes no sound";
}

TEST(SliceLine, TheLinesPictureScrollsWhileTheSwipeLasts) {
    SwipeFixture f;
    f.StartHintLevel();
    // Copies the offsets out of the layers, so a stored result can be compared with later frames.
    const auto offsets = [&f] {
        std::vector<float> found;
        for (const Ref<LineRenderer>& layer : f.line.sliceLineLayers) {
            found.push_back(layer->textureOffset.x);
        }
        return found;
    };
    // With no layers the loops below would pass without checking anything.
    ASSERT_GE(f.line.sliceLineLayers.size(), 1u);
    f.pointer.Press(FROM);
    f.game.Step(LevelFixture::FRAME);
    f.pointer.MoveTo({0.0f, 3.0f});
    for (int frame = 0; frame < 20; ++frame) {
        f.game.Step(LevelFixture::FRAME);
        // The offset follows the game clock, not the time since the press: at 1.5 s it is -0.6.
        const float expected = static_cast<float>(f.game.clock().time()) * -0.4f;
        for (const float offset : offsets()) {
            ASSERT_NEAR(offset, expected, 1e-4f) << "frame " << frame;
        }
    }
    f.pointer.Release();
    f.game.Step(LevelFixture::FRAME);
    const std::vector<float> released = offsets();
    // The clock runs on for 0.2 s, which would shift the picture by 0.08 if it were still
    // scrolling.
    f.Run(0.2);
    EXPECT_EQ(offsets(), released) << "still once the swipe ends";
}

TEST(SliceLine, ACutLeavesATraceThatHoldsThenFadesAndHides) {
    SwipeFixture f;
    f.StartHintLevel();
    f.line.sliceColor = {1.0f, 0.5f, 0.0f, 1.0f};
    f.Swipe(FROM, TO);

    ASSERT_TRUE(Shown(f.line.lineTraceHolder));
    // Both are references to the live trace, so the checks after each Run read its current scale
    // and colour.
    const Transform& trace = f.line.lineTraceHolder->transform();
    const Color& color = f.line.lineTraceSR->color;
    ExpectNear(trace.position(), {0.0f, 0.5f}, "at the middle of the cut");
    EXPECT_FLOAT_EQ(trace.rotation(), 0.0f);
    EXPECT_NEAR(trace.localScale().x, 9.0f + SliceLine::TRACE_GROWTH, 1e-4f) << "as long as the cut";
    EXPECT_EQ(color, f.line.sliceColor);
    ASSERT_EQ(f.sounds.requests.size(), 1u);
    EXPECT_EQ(f.sounds.requests[0].sound, SFX::slice);
    EXPECT_FLOAT_EQ(f.sounds.requests[0].volume, SliceLine::CUT_VOLUME);

    ExpectNear(f.line.slicePs->transform().position(), {0.0f, 0.5f}, "cut particles at the middle");
    EXPECT_TRUE(f.line.slicePs->isPlaying());
    // Makes sure that the loop below has child systems to look at.
    ASSERT_GE(f.line.sliceChildPs.size(), 2u);
    for (const Ref<ParticleSystem>& system : f.line.sliceChildPs) {
        // 4.5 is half of the 9 long cut, the same halving as for the line particles.
        ExpectNear(system->shape.shapeScale, {4.5f, 1.0f}, "every cut system along the whole cut");
    }

    // The runs add up to 0.15, 0.30, 0.40 and 0.55 s: still held, partly faded, shrunk to no
    // height but still active, and hidden.
    f.Run(0.15);
    EXPECT_FLOAT_EQ(color.a, 1.0f) << "held for 0.2 s";
    f.Run(0.15);
    EXPECT_GT(color.a, 0.3f);
    EXPECT_LT(color.a, 0.8f);
    f.Run(0.1);
    EXPECT_TRUE(Shown(f.line.lineTraceHolder));
    EXPECT_FLOAT_EQ(trace.localScale().y, 0.0f) << "thinner down to nothing, never inside out";
    f.Run(0.15);
    EXPECT_FALSE(Shown(f.line.lineTraceHolder));
    // Once hidden, the trace has its full alpha back, so the fade does not carry over into the
    // next cut.
    EXPECT_EQ(color, f.line.sliceColor);
}

TEST(SliceLine, AScriptedCutDrawsItsTraceAlongItsOwnSegment) {
    SwipeFixture f;
    f.StartHintLevel();
    // A pointer swipe along y = 3 comes first, so that its end points are the latest ones the line
    // has seen. A trace drawn from them would lie at y = 3 with no rotation.
    f.Swipe({-1.0f, 3.0f}, {1.0f, 3.0f});
    ASSERT_TRUE(f.swipe.Slice({0.0f, 2.0f}, {0.0f, -0.3f}));
    // The middle of 2.0 and -0.3 is 0.85, and a cut going straight down points to -90 degrees.
    ExpectNear(f.line.lineTraceHolder->transform().position(), {0.0f, 0.85f}, "trace");
    EXPECT_FLOAT_EQ(f.line.lineTraceHolder->transform().rotation(), -90.0f);
}

TEST(SliceLine, PlaysTheSelectedEffectsCutAndAfterSounds) {
    SwipeFixture f;
    f.StartHintLevel();
    SliceEffectPackBuilder::AddWhiteBlade(*f.line.packHolder);
    // The new pack is child 1 and this is entry 1, so one id selects both. The first list holds
    // the cut sounds, the second the after-sounds.
    f.line.effectData.push_back({{SFX::swipe, SFX::punch}, {SFX::twinkleWhoosh, SFX::blink}});
    f.line.SetEffect(1);
    const Vec2 cuts[][2] = {
        {{-3.0f, 2.0f}, {-3.0f, -0.2f}}, {{0.0f, 2.0f}, {0.0f, -0.2f}}, {{3.0f, 2.0f}, {3.0f, -0.2f}}};
    // Three cuts against two after-sounds, so the third shows the turn going back to the start.
    // The cut sound may be either of its list, so only its membership is checked.
    std::vector<SFX> after;
    for (const auto& cut : cuts) {
        // Emptied for each cut, so that request 0 is the cut sound and request 1 the after-sound.
        f.sounds.requests.clear();
        f.Swipe(cut[0], cut[1]);
        ASSERT_EQ(f.sounds.requests.size(), 1u);
        const SFX played = f.sounds.requests[0].sound;
        EXPECT_TRUE(played == SFX::swipe || played == SFX::punch);
        f.Run(0.1);
        EXPECT_EQ(f.sounds.requests.size(), 1u) << "the after-sound waits 0.12 s";
        // 0.1 + 0.05 s brings the time past the 0.12 s wait.
        f.Run(0.05);
        ASSERT_EQ(f.sounds.requests.size(), 2u);
        EXPECT_FLOAT_EQ(f.sounds.requests[1].volume, SliceLine::AFTER_VOLUME);
        after.push_back(f.sounds.requests[1].sound);
    }
    EXPECT_EQ(after, (std::vector<SFX>{SFX::twinkleWhoosh, SFX::blink, SFX::twinkleWhoosh})) << "in turn";
}

// The line with a second pack and its sounds, ready to be broken.
struct TwoPacks : SwipeFixture {
    Node& second = SliceEffectPackBuilder::AddWhiteBlade(*line.packHolder);

    // The pack is added by the member initialiser above, before this body runs, and its sounds
    // take the matching entry 1. The empty second list means it has no after-sounds.
    TwoPacks() { line.effectData.push_back({{SFX::punch}, {}}); }

    // Walks down from the second pack by child index: {2, 0, 0} is the first child of the first
    // child of its third child. Each index must exist, as the steps are not checked.
    Node& Part(std::initializer_list<size_t> path) const {
        Node* node = &second;
        for (const size_t child : path) {
            node = node->GetChild(child);
        }
        return *node;
    }

    template <class T>
    void Remove(std::initializer_list<size_t> path) {
        // The component must be there, since it is dereferenced. The flush carries out the
        // destruction at once; otherwise a SetEffect in the same frame could still find it.
        game.scene().Destroy(*Part(path).GetComponent<T>());
        game.scene().FlushDestroys();
    }
};

TEST(SliceLine, SetEffectTakesEveryPartFromItsPackByPlace) {
    TwoPacks f;
    SpriteRenderer& blade = *f.Part({2, 0, 0}).GetComponent<SpriteRenderer>();
    // A colour of its own, so that sliceColor can be seen to come from this sprite.
    blade.color = {1.0f, 0.6f, 0.2f, 1.0f};
    // Stored before Init, which reads the player's choice and selects that pack.
    PrefInfo::SetEffectId(1);
    f.line.Init();

    EXPECT_EQ(f.line.currentEffectId, 1) << "the player's stored effect";
    EXPECT_TRUE(f.second.activeSelf());
    EXPECT_FALSE(f.line.packHolder->GetChild(0)->activeSelf()) << "one pack shown at a time";
    // The places in a pack: 0 the line, 1 the line particles, 2 the trace with its sprite two
    // levels down, 3 the finger with its particles and trail, 4 the cut particles.
    EXPECT_EQ(f.line.sliceLineLR.Get(), f.Part({0}).GetComponent<LineRenderer>());
    EXPECT_EQ(f.line.sliceLineLR->positionCount(), 0);
    EXPECT_EQ(f.line.linePS.Get(), f.Part({1}).GetComponent<ParticleSystem>());
    EXPECT_EQ(f.line.linePSHolder.Get(), &f.Part({1}));
    EXPECT_EQ(f.line.lineTraceHolder.Get(), &f.Part({2}));
    EXPECT_FALSE(f.Part({2}).activeSelf()) << "the trace waits for a cut";
    EXPECT_EQ(f.line.lineTraceSR.Get(), &blade);
    EXPECT_EQ(f.line.sliceColor, blade.color);
    EXPECT_EQ(f.line.fingerHolder.Get(), &f.Part({3}));
    EXPECT_EQ(f.line.fingerPS.Get(), f.Part({3, 0}).GetComponent<ParticleSystem>());
    EXPECT_EQ(f.line.trail.Get(), f.Part({3}).GetComponentInChildren<TrailRenderer>(true));
    EXPECT_FALSE(f.line.trail->emitting);
    EXPECT_EQ(f.line.slicePs.Get(), f.Part({4}).GetComponent<ParticleSystem>());
    EXPECT_EQ(f.line.sliceChildPs.size(), f.Part({4}).GetComponentsInChildren<ParticleSystem>(true).size());
    EXPECT_EQ(f.Logged("SET EFFECT ERROR:"), 0);
}

TEST(SliceLine, AnEffectWithoutAPartItNeedsFallsBackToTheFirst) {
    struct Case {
        const char* name;
        int32_t id;
        // Damages the second pack or its sounds before SetEffect is called with id.
        std::function<void(TwoPacks&)> breakIt;
    };
    const std::vector<Case> cases = {
        {"no such pack", 7, [](TwoPacks&) {}},
        {"no sounds", 1, [](TwoPacks& f) { f.line.effectData.pop_back(); }},
        {"line", 1, [](TwoPacks& f) { f.Remove<LineRenderer>({0}); }},
        {"line particles", 1, [](TwoPacks& f) { f.Remove<ParticleSystem>({1}); }},
        {"trace sprite", 1,
         [](TwoPacks& f) {
             f.Remove<SpriteRenderer>({2, 0, 0});
         }},
        {"finger particles", 1,
         [](TwoPacks& f) {
             f.Remove<ParticleSystem>({3, 0});
         }},
    };
    for (const auto& [name, id, breakIt] : cases) {
        // A fresh world for each case, because the damage is not undone.
        TwoPacks f;
        breakIt(f);
        f.line.SetEffect(id);
        EXPECT_EQ(f.line.currentEffectId, 0) << name;
        EXPECT_TRUE(f.line.packHolder->GetChild(0)->activeSelf()) << name;
        EXPECT_FALSE(f.second.activeSelf()) << name;
        // Checked because some parts of the broken pack may be found before the missing one; the
        // line must still be the first pack's.
        EXPECT_EQ(f.line.sliceLineLR.Get(),
                  f.line.packHolder->GetChild(0)->GetChild(0)->GetComponent<LineRenderer>())
            << name << ": nothing kept of the broken pack";
        // One error only: the fallback to the complete first pack succeeds and adds none.
        EXPECT_EQ(f.Logged("SET EFFECT ERROR:"), 1) << name;
    }
}

TEST(SliceLine, CutParticlesAndTheTrailAreOptional) {
    TwoPacks f;
    f.StartHintLevel();
    f.Remove<TrailRenderer>({3, 1});
    // Destroys the whole node at place 4, which leaves places 0 to 3 as they were, so the needed
    // parts are still found.
    f.game.scene().Destroy(f.Part({4}));
    f.game.scene().FlushDestroys();
    f.line.SetEffect(1);
    EXPECT_EQ(f.line.currentEffectId, 1);
    EXPECT_FALSE(f.line.slicePs);
    EXPECT_TRUE(f.line.sliceChildPs.empty());
    EXPECT_FALSE(f.line.trail);

    f.Swipe(FROM, TO);
    // The cut itself still reaches the level, although the line has no trail or cut particles to
    // play.
    EXPECT_EQ(f.flow.cuts, 1);
    EXPECT_TRUE(Shown(f.line.lineTraceHolder)) << "the trace all the same";
    EXPECT_EQ(f.Logged("SET EFFECT ERROR:"), 0);
}

TEST(SliceLine, AnIncompleteFirstEffectPlaysWithThePartsItHas) {
    SwipeFixture f;
    f.StartHintLevel();
    Node& first = *f.line.packHolder->GetChild(0);
    // The line is a needed part, but effect 0 has nothing to fall back to, so it stays selected
    // with the parts it does have.
    f.game.scene().Destroy(*first.GetChild(0)->GetComponent<LineRenderer>());
    f.game.scene().FlushDestroys();
    f.line.SetEffect(0);
    EXPECT_EQ(f.Logged("SET EFFECT ERROR:"), 1) << "logged once, no endless fallback";
    EXPECT_EQ(f.line.currentEffectId, 0);
    EXPECT_FALSE(f.line.sliceLineLR);

    // Runs a whole swipe with sliceLineLR empty: the cut must still count and show its trace and
    // particles.
    f.Swipe(FROM, TO);
    EXPECT_EQ(f.flow.cuts, 1);
    EXPECT_TRUE(Shown(f.line.lineTraceHolder));
    EXPECT_TRUE(f.line.slicePs->isPlaying());
}

TEST(SliceLine, WithoutAnyEffectACutIsSilentButStillLeavesItsTrace) {
    SwipeFixture f;
    f.StartHintLevel();
    // With no sounds for any effect, effect 3 fails and so does effect 0 after it, which makes the
    // two logged errors.
    f.line.effectData.clear();
    f.line.SetEffect(3);
    EXPECT_EQ(f.Logged("SET EFFECT ERROR:"), 2) << "effect 3, then effect 0; no endless fallback";

    f.Swipe(FROM, TO);
    EXPECT_EQ(f.flow.cuts, 1);
    EXPECT_TRUE(f.sounds.requests.empty());
    EXPECT_TRUE(Shown(f.line.lineTraceHolder));
    // Logged when the cut finds no sound to play, once for the single cut made here.
    EXPECT_EQ(f.Logged("has no cut sound"), 1);
}

}  // namespace
