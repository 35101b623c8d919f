/*
 * Draws the player's swipe as a line and plays the sounds, particles and fading trace of a cut,
 * using the selected effect pack. SetEffect finds a pack's parts by child position and stores
 * references to them, through which the other methods work. SetActiveLine(true) must come before
 * UpdatePointer, which ignores calls while inactive; SetActiveLine(false, isCut) clears the line
 * and starts the cut effects. The routines can outlive a change of effect, so they check shared
 * state again after waiting.
 */
#include "level/objects/slice_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "audio_fx/sound_manager.h"
#include "level/objects/swipe_slicer.h"
#include "platform/core/random.h"
#include "platform/log/log.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "profile/pref_info.h"

namespace {

constexpr float RADIANS_TO_DEGREES = 180.0f / 3.14159265358979f;

// Measured from the x axis, between -180 and 180: from (0, 0) to (1, 1) gives 45.
float DegreesAlong(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return std::atan2(along.y, along.x) * RADIANS_TO_DEGREES;
}

// Placed at the middle of the segment and turned along it.
void PlaceAlong(Node& node, Vec2 a, Vec2 b) {
    node.transform().SetPosition((a + b) * 0.5f);
    node.transform().SetRotation(DegreesAlong(a, b));
}

// Passing null through lets lookups be nested, as for the trace sprite two levels down, without a
// check at each step.
Node* ChildOf(Node* node, size_t index) {
    return node != nullptr ? node->GetChild(index) : nullptr;
}

template <class T>
T* On(Node* node) {
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

// Hidden ones too: the pack is hidden until it is taken.
template <class T>
std::vector<Ref<T>> AllUnder(Node* node) {
    if (node == nullptr) {
        return {};
    }
    const std::vector<T*> found = node->GetComponentsInChildren<T>(true);
    return {found.begin(), found.end()};
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        joined += (joined.empty() ? "" : ", ") + part;
    }
    return joined;
}

}  // namespace

// One effect's parts, by their place in its pack.
struct SliceLine::Pack {
    // The values are child indices, so they must match the order in which a pack's children are
    // created; a child inserted between them would shift the later parts.
    enum Child : size_t { LINE, LINE_PARTICLES, TRACE, FINGER, CUT_PARTICLES };

    explicit Pack(Node* pack)
        : line(ChildOf(pack, LINE)),
          lineParticles(ChildOf(pack, LINE_PARTICLES)),
          traceHolder(ChildOf(pack, TRACE)),
          finger(ChildOf(pack, FINGER)),
          cutParticles(ChildOf(pack, CUT_PARTICLES)),
          lineRenderer(On<LineRenderer>(line)),
          linePS(On<ParticleSystem>(lineParticles)),
          traceSprite(On<SpriteRenderer>(ChildOf(ChildOf(traceHolder, 0), 0))),
          fingerPS(On<ParticleSystem>(ChildOf(finger, 0))),
          slicePs(On<ParticleSystem>(cutParticles)),
          trail(finger != nullptr ? finger->GetComponentInChildren<TrailRenderer>(true) : nullptr) {}

    // The parts an effect cannot do without that this pack lacks.
    std::vector<std::string> Missing() const {
        // Cut particles and the trail are optional, so a pack without them is still accepted.
        const std::array<std::pair<bool, const char*>, 4> required = {
            {{lineRenderer != nullptr, "no line"},
             {linePS != nullptr, "no line particles"},
             {traceSprite != nullptr, "no trace sprite"},
             {fingerPS != nullptr, "no finger particles"}}};
        std::vector<std::string> missing;
        for (const auto& [present, name] : required) {
            if (!present) {
                missing.emplace_back(name);
            }
        }
        return missing;
    }

    // The nodes stay declared before the components: members are initialised in declaration order,
    // and the components are looked up through these nodes.
    Node* line;
    Node* lineParticles;
    Node* traceHolder;
    Node* finger;
    Node* cutParticles;
    LineRenderer* lineRenderer;
    ParticleSystem* linePS;
    SpriteRenderer* traceSprite;
    ParticleSystem* fingerPS;
    ParticleSystem* slicePs;
    TrailRenderer* trail;
};

void SliceLine::Awake() {
    Instance = this;
    Init();
}

void SliceLine::OnDestroy() {
    // A newer line may have registered itself already, and destroying the old one must not clear
    // that.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void SliceLine::Update() {
    if (isActive && sliceLineLR) {
        // Taken from the clock rather than summed up, so the layers share one offset and stay in
        // step.
        const float offset = static_cast<float>(scene().clock().time()) * scrollSpeed;
        for (const Ref<LineRenderer>& layer : sliceLineLayers) {
            if (layer) {
                layer->textureOffset = {offset, 0.0f};
            }
        }
    }
}

void SliceLine::Init() {
    SetEffect(PrefInfo::GetEffectId());
}

// Switches to the pack at child index id, or to effect 0 when the pack, a required part or the
// sound entry is missing. With id -1 all packs are hidden, none is looked up, the error is logged
// and the call repeats with 0. As 0 never falls back, the recursion goes one level at most.
void SliceLine::SetEffect(int32_t id) {
    index = 0;
    currentEffectId = id;
    ShowOnly(id);
    Node* packNode = packHolder && id >= 0 ? packHolder->GetChild(static_cast<size_t>(id)) : nullptr;
    const Pack pack(packNode);
    std::vector<std::string> problems =
        packNode == nullptr ? std::vector<std::string>{"no pack"} : pack.Missing();
    if (CurrentSounds() == nullptr) {
        problems.emplace_back("no sounds");
    }
    if (!problems.empty()) {
        Log::Current().Error("SET EFFECT ERROR: slice effect " + std::to_string(id) + ": " +
                             Joined(problems));
        // Effect 0 is every player's and has nothing to fall back to: it plays with the parts it has, and
        // a missing part is simply not drawn.
        if (id != 0) {
            SetEffect(0);
            return;
        }
    }
    // Reached only with a complete effect or with effect 0, so the parts of a rejected one are
    // never stored.
    TakeParts(pack);
    if (lineTraceHolder) {
        lineTraceHolder->SetActive(false);
    }
    SetTrailEmitting(false);
}

void SliceLine::ShowOnly(int32_t id) {
    if (!packHolder) {
        return;
    }
    for (size_t child = 0; child < packHolder->childCount(); ++child) {
        packHolder->GetChild(child)->SetActive(static_cast<int32_t>(child) == id);
    }
}

void SliceLine::TakeParts(const Pack& pack) {
    sliceLineLR = pack.lineRenderer;
    sliceLineLayers = AllUnder<LineRenderer>(pack.line);
    // Must follow the line above, so that it clears the new pack's layers and not the old ones.
    SetLinePoints({});
    linePS = pack.linePS;
    linePSHolder = pack.lineParticles;
    fingerHolder = pack.finger;
    fingerPS = pack.fingerPS;
    trail = pack.trail;
    slicePs = pack.slicePs;
    sliceChildPs = AllUnder<ParticleSystem>(pack.cutParticles);
    lineTraceSR = pack.traceSprite;
    lineTraceHolder = pack.traceHolder;
    // Remembered because the fade lowers the sprite's own alpha and later has to restore it.
    sliceColor = lineTraceSR ? lineTraceSR->color : Color{};
    // A fade still running belongs to the pack given up.
    ++traceShowing_;
}

// Sounds and packs share one index: effect 1 uses effectData[1] and child 1 of packHolder. An id
// outside the list gives null.
const SliceLine::EffectSounds* SliceLine::CurrentSounds() const {
    if (currentEffectId < 0 || currentEffectId >= static_cast<int32_t>(effectData.size())) {
        return nullptr;
    }
    return &effectData[static_cast<size_t>(currentEffectId)];
}

// Starts or ends a swipe. Ending it without a cut only clears the line and stops its particles and
// trail.
void SliceLine::SetActiveLine(bool active, bool isCut) {
    isActive = active;
    if (!active) {
        EndLine();
        if (isCut) {
            // The trace follows the cut itself, which for a scripted cut is not where the line was drawn.
            const SwipeSlicer* swipe = SwipeSlicer::Instance;
            const Vec2 a = swipe != nullptr ? swipe->pair.a : pointA;
            const Vec2 b = swipe != nullptr ? swipe->pair.b : pointB;
            PlayCutSounds();
            PlayCutParticles(a, b);
            ShowTrace(a, b);
        }
    }
    SetTrailEmitting(active);
}

void SliceLine::EndLine() {
    SetMarkersShown(false);
    if (linePS) {
        linePS->Stop();
    }
    if (fingerPS) {
        fingerPS->Stop();
    }
    SetLinePoints({});
}

void SliceLine::PlayCutSounds() {
    const EffectSounds* sounds = CurrentSounds();
    if (sounds == nullptr || sounds->sfx.empty()) {
        Log::Current().Error("Slice effect " + std::to_string(currentEffectId) + " has no cut sound");
        return;
    }
    // The pick is used directly as an index, so the upper bound has to be exclusive; an empty list
    // was turned away above.
    const int pick = Random::Current().Range(0, static_cast<int>(sounds->sfx.size()));
    SoundManager::Play(sounds->sfx[static_cast<size_t>(pick)], CUT_VOLUME);
    if (!sounds->afterSfx.empty()) {
        StartRoutine(PlayAfterSound());
    }
}

// Plays the follow-up sounds in turn from cut to cut: with three of them, index runs 0, 1, 2, 0.
Routine SliceLine::PlayAfterSound() {
    co_await Wait::seconds(AFTER_DELAY);
    // The effect may have changed during the wait.
    const EffectSounds* sounds = CurrentSounds();
    if (sounds == nullptr || sounds->afterSfx.empty()) {
        co_return;
    }
    const auto count = static_cast<int32_t>(sounds->afterSfx.size());
    index %= count;
    SoundManager::Play(sounds->afterSfx[static_cast<size_t>(index)], AFTER_VOLUME);
    index = (index + 1) % count;
}

void SliceLine::PlayCutParticles(Vec2 a, Vec2 b) {
    if (!slicePs) {
        return;
    }
    PlaceAlong(slicePs->node(), a, b);
    // The system sits at the middle of the cut, so it needs half the length to each side: a cut 4
    // long gives 2.
    const Vec2 scale{Distance(a, b) * 0.5f, 1.0f};
    slicePs->shape.shapeScale = scale;
    // Starts at 1 because the first entry is taken to be slicePs itself, scaled just above.
    for (size_t system = 1; system < sliceChildPs.size(); ++system) {
        if (sliceChildPs[system]) {
            sliceChildPs[system]->shape.shapeScale = scale;
        }
    }
    // A burst still settling from the last cut starts over rather than ignoring this one.
    slicePs->Stop();
    slicePs->Play();
}

void SliceLine::ShowTrace(Vec2 a, Vec2 b) {
    if (!lineTraceHolder || !lineTraceSR) {
        return;
    }
    Node& holder = *lineTraceHolder;
    PlaceAlong(holder, a, b);
    // Setting both axes also undoes the stretching and thinning of an earlier fade.
    holder.transform().SetLocalScale({Distance(a, b), 1.0f});
    holder.SetActive(true);
    // Raising the counter first makes a fade still running see a different number and stop.
    StartRoutine(FadeTrace(++traceShowing_));
}

// Holds the trace at full colour until held passes TRACE_HOLD, then lowers alpha frame by frame to
// zero. The parameter is the number this showing was given; once it differs from traceShowing_,
// the routine no longer owns the trace.
Routine SliceLine::FadeTrace(uint32_t showing) {
    const Clock& clock = scene().clock();
    float held = 0.0f;
    lineTraceSR->color = sliceColor;
    while (lineTraceSR && lineTraceHolder && lineTraceSR->color.a > 0.0f) {
        if (held > TRACE_HOLD) {
            lineTraceSR->color.a -= clock.deltaTime() * TRACE_FADE;
        } else {
            held += clock.deltaTime();
        }
        Transform& placed = lineTraceHolder->transform();
        const Vec2 scale = placed.localScale();
        // Thinner down to nothing, never turned inside out.
        placed.SetLocalScale({scale.x + TRACE_GROWTH, std::max(scale.y - TRACE_GROWTH, 0.0f)});
        co_await Wait::frame();
        // A newer cut, or another effect, has taken the trace over.
        if (showing != traceShowing_) {
            // Leaves colour and visibility as they are, since the newer owner controls them now.
            co_return;
        }
    }
    // Alpha has run out by now, so the colour is put back for the next showing.
    if (lineTraceSR && lineTraceHolder) {
        lineTraceSR->color = sliceColor;
        lineTraceHolder->SetActive(false);
    }
}

void SliceLine::UpdatePointer(Vec2 start, Vec2 end) {
    if (!isActive) {
        return;
    }
    pointA = start;
    pointB = end;
    // A swipe this short counts as not drawn yet: line and markers are hidden, and the finger
    // waits at the start with its trail off until the swipe grows.
    if (Distance(pointA, pointB) < SHORT_LINE) {
        SetMarkersShown(false);
        if (linePS) {
            linePS->Stop();
        }
        SetLinePoints({});
        if (fingerHolder) {
            fingerHolder->transform().SetPosition(pointA);
        }
        SetTrailEmitting(false);
        return;
    }
    SetTrailEmitting(true);
    for (const Ref<ParticleSystem>& system : {linePS, fingerPS}) {
        // This runs on each pointer update, so systems already playing are left undisturbed.
        if (system && !system->isPlaying()) {
            system->Play();
        }
    }
    const std::array<Vec2, 2> ends{pointA, pointB};
    SetLinePoints(ends);
    if (linePSHolder) {
        PlaceAlong(*linePSHolder, pointA, pointB);
    }
    if (linePS) {
        // Half the length again, as the holder sits at the middle; zero height keeps the shape
        // flat along the line.
        linePS->shape.shapeScale = {Distance(pointA, pointB) * 0.5f, 0.0f};
    }
    if (fingerHolder) {
        fingerHolder->transform().SetPosition(pointB);
    }
    SetMarkersShown(true);
    if (startPosPointer) {
        startPosPointer->transform().SetPosition(pointA);
        startPosPointer->transform().SetRotation(DegreesAlong(pointA, pointB));
    }
    if (endPosPointer) {
        endPosPointer->transform().SetPosition(pointB);
    }
}

// An empty span clears the line, which is how the other methods hide it without deactivating its
// node.
void SliceLine::SetLinePoints(std::span<const Vec2> points) {
    for (const Ref<LineRenderer>& layer : sliceLineLayers) {
        if (layer) {
            layer->SetPositions(points);
        }
    }
}

void SliceLine::SetTrailEmitting(bool emitting) {
    if (trail) {
        trail->emitting = emitting;
    }
}

void SliceLine::SetMarkersShown(bool shown) {
    for (const Ref<Node>& marker : {startPosPointer, endPosPointer}) {
        if (marker) {
            marker->SetActive(shown);
        }
    }
}
