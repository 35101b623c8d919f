#include "level/objects/slice_effect_pack_builder.h"

#include <string>
#include <string_view>

#include "content/game_sprites.h"
#include "content/particle_presets.h"
#include "content/sorting_layer.h"
#include "level/objects/slice_line.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace {

constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color CLEAR_WHITE{1.0f, 1.0f, 1.0f, 0.0f};

// The light of the blade, added to what is behind.
constexpr Color Ice(float alpha) {
    return {0.72f, 0.9f, 1.0f, alpha};
}

// Alpha blended under the additive white, so the blade still stands out on pale backgrounds where light
// added to light shows nothing.
constexpr Color Halo(float alpha) {
    return {0.14f, 0.44f, 0.96f, alpha};
}

// Drawing order within the swipe line's layer, back to front.
enum Order : int32_t { BACK_HALO, GLOW, CORE, PARTICLES, CUT, MARKER_HALO, MARKER };

Node& Child(Node& parent, const char* name) {
    return parent.scene().CreateNode(name, &parent);
}

template <class T>
T& OnLayer(T& renderer, int32_t order) {
    renderer.sortingLayer = SortingLayer::SwipeLine;
    renderer.sortingOrder = order;
    return renderer;
}

LineRenderer& AddLine(Node& node, std::string_view sprite, float startWidth, float endWidth, Color start,
                      Color end, BlendMode blend, int32_t order) {
    auto& line = OnLayer(node.AddComponent<LineRenderer>(), order);
    line.sprite = std::string(sprite);
    line.startWidth = startWidth;
    line.endWidth = endWidth;
    line.startColor = start;
    line.endColor = end;
    line.blend = blend;
    return line;
}

SpriteRenderer& AddSprite(Node& node, std::string_view sprite, Vec2 size, Color color, int32_t order) {
    auto& picture = OnLayer(node.AddComponent<SpriteRenderer>(), order);
    picture.sprite = std::string(sprite);
    picture.size = size;
    picture.color = color;
    return picture;
}

// Soft light that blooms where it is born and fades, on the given shape; no emission of its own.
ParticleSystem& AddBloom(Node& node, float size, Color color, int32_t order) {
    auto& bloom = OnLayer(node.AddComponent<ParticleSystem>(), order);
    bloom.main.duration = 1.0f;
    bloom.main.playOnAwake = false;
    bloom.main.simulationSpace = ParticleSimulationSpace::World;
    bloom.main.startSpeed = 0.0f;
    bloom.main.startSize = {size * 0.7f, size};
    bloom.main.startColor = color;
    bloom.colorOverLifetime = {true, WHITE, CLEAR_WHITE};
    bloom.renderer.sprite = std::string(Sprites::SOFT_CIRCLE);
    bloom.renderer.blend = BlendMode::Additive;
    return bloom;
}

// A marker of a swipe end: a white ring edged in blue, on a blue halo.
Node& AddMarker(Node& parent, const char* name, float size) {
    Node& marker = Child(parent, name);
    AddSprite(Child(marker, "Halo"), Sprites::SOFT_CIRCLE, {size * 2.4f, size * 2.4f}, Halo(0.45f),
              MARKER_HALO);
    AddSprite(Child(marker, "Rim"), Sprites::POINTER_MARKER, {size * 1.25f, size * 1.25f}, Halo(0.9f),
              MARKER_HALO);
    AddSprite(marker, Sprites::POINTER_MARKER, {size, size}, WHITE, MARKER);
    marker.SetActive(false);
    return marker;
}

// The line's picture scrolls by its repeats, so a repeat as long as the core is wide keeps the dashes
// from stretching; the glows under it are even along, so their repeat does not show.
void AddBladeLine(Node& pack) {
    Node& line = Child(pack, "Line");
    auto& core = AddLine(line, Sprites::LINE, 0.07f, 0.11f, {1.0f, 1.0f, 1.0f, 0.7f}, WHITE,
                         BlendMode::Additive, CORE);
    core.textureScale = 0.4f;
    AddLine(Child(line, "Glow"), Sprites::LINE_GLOW, 0.14f, 0.2f, Ice(0.45f), Ice(0.75f), BlendMode::Additive,
            GLOW);
    AddLine(Child(line, "Halo"), Sprites::LINE_GLOW, 0.3f, 0.4f, Halo(0.75f), Halo(1.0f), BlendMode::Alpha,
            BACK_HALO);
}

void AddLineParticles(Node& pack) {
    Node& holder = Child(pack, "Line Particles");
    OnLayer(ParticlePresets::LineSparkle(holder.AddComponent<ParticleSystem>()), PARTICLES);
}

// The trace is one unit long; the line stretches its holder to the cut's length.
void AddTrace(Node& pack) {
    Node& trace = Child(Child(pack, "Trace"), "Trace");
    AddSprite(Child(trace, "Blade"), Sprites::TRACE, {1.0f, 0.2f}, WHITE, CORE);
    AddSprite(Child(trace, "Halo"), Sprites::TRACE, {1.06f, 0.55f}, Halo(0.6f), BACK_HALO);
}

void AddFinger(Node& pack) {
    Node& finger = Child(pack, "Finger");
    Node& sparkle = Child(finger, "Sparkle");
    OnLayer(ParticlePresets::FingerSparkle(sparkle.AddComponent<ParticleSystem>()), PARTICLES);
    auto& glow = AddBloom(Child(sparkle, "Glow"), 0.5f, Ice(0.45f), GLOW);
    glow.emission.rateOverTime = 40.0f;
    glow.main.startLifetime = 0.12f;
    glow.shape.enabled = false;
    auto& trail = OnLayer(Child(finger, "Trail").AddComponent<TrailRenderer>(), GLOW);
    trail.time = 0.16f;
    trail.minVertexDistance = 0.05f;
    trail.startWidth = 0.22f;
    trail.endWidth = 0.0f;
    trail.startColor = Ice(0.8f);
    trail.endColor = Halo(0.0f);
    trail.sprite = std::string(Sprites::LINE_GLOW);
    trail.emitting = false;
}

// Sparks thrown off the cut, a flash of light along it, and blue chips that show on pale backgrounds.
void AddCutParticles(Node& pack) {
    Node& cut = Child(pack, "Cut Particles");
    OnLayer(ParticlePresets::CutParticles(cut.AddComponent<ParticleSystem>()), CUT);
    auto& flash = AddBloom(Child(cut, "Flash"), 0.55f, Ice(0.55f), GLOW);
    flash.main.looping = false;
    flash.main.startLifetime = {0.2f, 0.32f};
    flash.emission.rateOverTime = 0.0f;
    flash.emission.bursts = {ParticleBurst(0.0f, 16)};
    flash.shape.shapeType = ParticleShapeType::Edge;
    flash.shape.radiusMode = ParticleSpawnMode::BurstSpread;
    flash.sizeOverLifetime = {true, 0.6f, 1.4f};
    auto& chips =
        OnLayer(ParticlePresets::CutParticles(Child(cut, "Chips").AddComponent<ParticleSystem>()), BACK_HALO);
    chips.emission.bursts = {ParticleBurst(0.0f, 14, 20)};
    chips.main.startColor = Halo(1.0f);
    chips.main.startSize = {0.06f, 0.09f};
    chips.renderer.blend = BlendMode::Alpha;
    chips.colorOverLifetime = {true, WHITE, Halo(0.0f)};
}

}  // namespace

SliceLine& SliceEffectPackBuilder::Build(Node& parent) {
    Node& node = Child(parent, "Slice Line");
    // The line takes its effect when it wakes, so every part must be there first.
    node.SetActive(false);
    Node& startMarker = AddMarker(node, "Start Pointer", 0.22f);
    Node& endMarker = AddMarker(node, "End Pointer", 0.3f);
    Node& packs = Child(node, "Effect Packs");
    AddWhiteBlade(packs);
    auto& line = node.AddComponent<SliceLine>();
    line.startPosPointer = startMarker;
    line.endPosPointer = endMarker;
    line.packHolder = packs;
    node.SetActive(true);
    return line;
}

Node& SliceEffectPackBuilder::AddWhiteBlade(Node& holder) {
    Node& pack = Child(holder, "White Blade");
    pack.SetActive(false);
    AddBladeLine(pack);
    AddLineParticles(pack);
    AddTrace(pack);
    AddFinger(pack);
    AddCutParticles(pack);
    return pack;
}
