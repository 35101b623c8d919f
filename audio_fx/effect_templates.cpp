/*
 * Builds the node tree of each effect kind through a table of factories indexed by the EffectType
 * value. A factory creates a root under the holder, adds the effect component, lets a particle
 * preset set the look and then overrides single settings, so the preset call has to come first. It
 * also wires the component's references to the systems and pictures it made. BuildFireworks works
 * apart from the table and makes looping shells that are played in place.
 */
#include "audio_fx/effect_templates.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "audio_fx/coin_effect.h"
#include "audio_fx/effect_smoke_ani.h"
#include "audio_fx/explode_fx.h"
#include "audio_fx/explode_particle_fx.h"
#include "audio_fx/fire_work_ps.h"
#include "audio_fx/icon_fly.h"
#include "audio_fx/mesh_effect_ps.h"
#include "audio_fx/particle_fire_work_effect.h"
#include "audio_fx/smoke_fx.h"
#include "audio_fx/star_pop_up_effect.h"
#include "content/game_sprites.h"
#include "content/particle_presets.h"
#include "content/sorting_layer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"

namespace {

constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color GOLD{1.0f, 0.82f, 0.25f, 1.0f};
constexpr Color PALE_GOLD{1.0f, 0.95f, 0.6f, 1.0f};
constexpr Color LIGHTNING{0.8f, 0.9f, 1.0f, 1.0f};

using Factory = Node& (*)(Scene&, Node&);

// Puts the system on a new child node, so one effect can layer several systems, each with its own
// settings.
ParticleSystem& AddSystem(Scene& scene, Node& parent, const char* name) {
    return scene.CreateNode(name, &parent).AddComponent<ParticleSystem>();
}

// Every picture goes to the Effects layer; `order` only ranks pictures inside it, the higher one
// in front.
SpriteRenderer& AddSprite(Scene& scene, Node& parent, const char* name, std::string_view sprite, Vec2 size,
                          int32_t order) {
    auto& picture = scene.CreateNode(name, &parent).AddComponent<SpriteRenderer>();
    picture.sprite = std::string(sprite);
    picture.size = size;
    picture.sortingLayer = SortingLayer::Effects;
    picture.sortingOrder = order;
    return picture;
}

// A node whose own system is set by `look`, carrying the effect kind `Kind`.
template <class Kind>
Kind& SystemEffect(Scene& scene, Node& holder, const char* name,
                   const std::function<void(ParticleSystem&)>& look) {
    Node& node = scene.CreateNode(name, &holder);
    auto& system = node.AddComponent<ParticleSystem>();
    look(system);
    Kind& kind = node.AddComponent<Kind>();
    // Only the root's own system is recorded; systems a factory adds on child nodes afterwards are
    // not stored in `ps`.
    kind.ps = &system;
    return kind;
}

Node& Explode(Scene& scene, Node& holder) {
    // White is just a starting value: both Active overloads in ExplodeFX set the start colour
    // again whenever the effect is shown.
    return SystemEffect<ExplodeFX>(
               scene, holder, "Explode",
               [](ParticleSystem& system) { ParticlePresets::ExplodePieces(system, WHITE); })
        .node();
}

Node& ExplodeFirework(Scene& scene, Node& holder) {
    auto& kind = SystemEffect<ParticleFireWorkEffect>(
        scene, holder, "Explode Firework",
        [](ParticleSystem& system) { ParticlePresets::FireworkShell(system); });
    // The twinkle is a second layer on a child; `ps` still refers to the shell on the root.
    ParticlePresets::StarSparkle(AddSystem(scene, kind.node(), "Twinkle"), PALE_GOLD);
    return kind.node();
}

StarPopUpEffect& StarEffect(Scene& scene, Node& holder, const char* name, Vec2 size,
                            std::string_view picture) {
    Node& node = scene.CreateNode(name, &holder);
    // Glow and picture both hang under this node, so moving or scaling it carries the two
    // together, while the sparkle is attached to the root and stays out of that.
    Node& star = scene.CreateNode("Star", &node);
    auto& kind = node.AddComponent<StarPopUpEffect>();
    kind.star = &star;
    // The glow is larger than the star and lies behind it: a 0.7 star gets a glow of 1.26, at
    // order 0 against 1.
    kind.glowSr = &AddSprite(scene, star, "Glow", Sprites::STAR_GLOW, size * 1.8f, 0);
    kind.sr = &AddSprite(scene, star, "Picture", picture, size, 1);
    auto& sparkle = AddSystem(scene, node, "Sparkle");
    ParticlePresets::StarSparkle(sparkle, PALE_GOLD);
    kind.ps = &sparkle;
    kind.c = GOLD;
    return kind;
}

Node& StarPopUp(Scene& scene, Node& holder) {
    return StarEffect(scene, holder, "Star Pop Up", {0.7f, 0.7f}, Sprites::STAR).node();
}

Node& Smoke(Scene& scene, Node& holder) {
    return SystemEffect<SmokeFx>(scene, holder, "Smoke",
                                 [](ParticleSystem& system) { ParticlePresets::SmokePuff(system); })
        .node();
}

// Three layers: streaks on the root, a flash and dark smoke on children. ExplodeParticleFX ignores
// a request made with a colour, so this kind has to be shown by position alone.
Node& Tnt(Scene& scene, Node& holder) {
    auto& kind = SystemEffect<ExplodeParticleFX>(scene, holder, "TNT", [](ParticleSystem& system) {
        ParticlePresets::SparkStreaks(system, {1.0f, 0.7f, 0.3f, 1.0f});
        // Replaces the bursts with a single one of 30 to 40 particles at time 0. The cap below
        // matches its upper end; raise both together, or the larger bursts are cut off.
        system.emission.bursts = {ParticleBurst(0.0f, 30, 40)};
        system.main.maxParticles = 40;
    });
    ParticlePresets::AppearFlash(AddSystem(scene, kind.node(), "Flash"), {1.0f, 0.85f, 0.5f, 0.9f});
    ParticlePresets::SmokePuff(AddSystem(scene, kind.node(), "Smoke"), {0.3f, 0.3f, 0.32f, 0.85f});
    return kind.node();
}

Node& WhiteSmoke(Scene& scene, Node& holder) {
    Node& node = scene.CreateNode("White Smoke", &holder);
    auto& kind = node.AddComponent<EffectSmokeAni>();
    // The picture sits on a child because EffectSmokeAni scales that child and leaves the root
    // alone. Its scale runs from 0.5 to 1.4, so the puff grows from 0.7 to 1.96 units.
    kind.ani = &AddSprite(scene, node, "Puff", Sprites::SMOKE, {1.4f, 1.4f}, 0);
    return node;
}

Node& FireworkDestroy(Scene& scene, Node& holder) {
    Node& node = scene.CreateNode("Firework Destroy", &holder);
    auto& kind = node.AddComponent<FireWorkPS>();
    auto& rocket = AddSystem(scene, node, "Rocket");
    ParticlePresets::SparkStreaks(rocket, WHITE);
    // A narrow cone starting from almost a point, with gravity off, keeps the streaks along the
    // direction in which FireWorkPS turns the root.
    rocket.shape.shapeType = ParticleShapeType::Cone;
    rocket.shape.angle = 8.0f;
    rocket.shape.radius = 0.05f;
    rocket.main.gravityModifier = 0.0f;
    auto& shell = AddSystem(scene, node, "Shell");
    ParticlePresets::FireworkShell(shell);
    // The order matters: FireWorkPS::IsActive watches only the first entry, so the instance is
    // free again once the rocket has stopped, whatever the shell is doing.
    kind.ps = {&rocket, &shell};
    return node;
}

Node& EffectMesh(Scene& scene, Node& holder) {
    return SystemEffect<MeshEffectPS>(scene, holder, "Effect Mesh",
                                      [](ParticleSystem& system) {
                                          // The preset runs first, so that the shape and sizes set
                                          // after it are the ones that stay.
                                          ParticlePresets::MeshEdgeBurst(system);
                                          // Without a piece's outline the crumbs fly from around the point.
                                          system.shape.shapeType = ParticleShapeType::Circle;
                                          system.shape.radius = 0.35f;
                                          system.main.startSizeX = {0.1f, 0.18f};
                                          system.main.startSizeY = {0.1f, 0.18f};
                                      })
        .node();
}

Node& EffectSmokeDisappear(Scene& scene, Node& holder) {
    // Shares SmokeFx with the Smoke kind and differs from it only in the pale colour handed to the
    // preset.
    return SystemEffect<SmokeFx>(scene, holder, "Smoke Disappear",
                                 [](ParticleSystem& system) {
                                     ParticlePresets::SmokePuff(system, {0.85f, 0.85f, 0.9f, 0.9f});
                                 })
        .node();
}

Node& Dirt(Scene& scene, Node& holder) {
    // The largest pool, 25 copies, is made from this template, so anything added here is
    // multiplied by that number.
    return SystemEffect<SmokeFx>(scene, holder, "Dirt",
                                 [](ParticleSystem& system) { ParticlePresets::DustPuff(system); })
        .node();
}

Node& Explode2(Scene& scene, Node& holder) {
    auto& kind = SystemEffect<ExplodeFX>(scene, holder, "Explode 2", [](ParticleSystem& system) {
        ParticlePresets::ExplodePieces(system, WHITE);
    });
    // These streaks are what sets this kind apart from Explode, whose pieces it shares.
    ParticlePresets::SparkStreaks(AddSystem(scene, kind.node(), "Sparks"));
    return kind.node();
}

Node& WhiteSmokeAppear(Scene& scene, Node& holder) {
    return SystemEffect<SmokeFx>(scene, holder, "White Smoke Appear",
                                 [](ParticleSystem& system) { ParticlePresets::WhiteSmokeAppear(system); })
        .node();
}

Node& LightingAppear(Scene& scene, Node& holder) {
    // As with TNT, the colours are fixed here and a request made with a colour shows nothing.
    auto& kind = SystemEffect<ExplodeParticleFX>(
        scene, holder, "Lighting Appear",
        [](ParticleSystem& system) { ParticlePresets::AppearFlash(system, LIGHTNING); });
    ParticlePresets::SparkStreaks(AddSystem(scene, kind.node(), "Bolts"), LIGHTNING);
    return kind.node();
}

// An entry's place must equal its EffectType value: StarBoxIcon is 7, so it gets
// IconFly::BuildTemplate. A new kind needs its entry at the same place, EFFECT_TYPE_COUNT raised
// and a pool size added. Too few entries still compile and leave null pointers at the end, which
// Build would then call.
constexpr std::array<Factory, EFFECT_TYPE_COUNT> FACTORIES = {
    Explode,
    ExplodeFirework,
    StarPopUp,
    Smoke,
    Tnt,
    WhiteSmoke,
    FireworkDestroy,
    IconFly::BuildTemplate,
    EffectMesh,
    EffectSmokeDisappear,
    Dirt,
    CoinEffect::BuildCoin,
    CoinEffect::BuildCoin2,
    Explode2,
    WhiteSmokeAppear,
    LightingAppear,
};

}  // namespace

Node* EffectTemplates::Build(EffectType type, Scene& scene, Node& holder) {
    const auto index = static_cast<size_t>(type);
    // A negative value turns into a huge index in the cast and ends up here as well.
    if (index >= FACTORIES.size()) {
        return nullptr;
    }
    return &FACTORIES[index](scene, holder);
}

Node& EffectTemplates::BuildFireworks(Scene& scene, Node& parent, const std::string& name,
                                      std::span<const Vec2> spots) {
    Node& holder = scene.CreateNode(name, &parent);
    // Shells of different colours and rhythms, so the sky never repeats in step.
    constexpr std::array<std::array<Color, 2>, 3> COLOURS = {{
        {Color{1.0f, 0.35f, 0.45f, 1.0f}, Color{1.0f, 0.85f, 0.3f, 1.0f}},
        {Color{0.35f, 0.75f, 1.0f, 1.0f}, Color{0.7f, 1.0f, 0.6f, 1.0f}},
        {Color{0.85f, 0.45f, 1.0f, 1.0f}, Color{1.0f, 0.6f, 0.85f, 1.0f}},
    }};
    for (size_t index = 0; index < spots.size(); ++index) {
        // Each shell is a direct child of the holder, which is where the effect manager looks for
        // the systems to play and stop.
        Node& node = scene.CreateNode("Shell", &holder);
        node.transform().SetLocalPosition(spots[index]);
        auto& shell = node.AddComponent<ParticleSystem>();
        const auto& colours = COLOURS[index % COLOURS.size()];
        ParticlePresets::FireworkShell(shell, colours[0], colours[1]);
        shell.main.looping = true;
        // The first three shells loop every 1.1, 1.45 and 1.8 seconds; a fourth would share the
        // colours and length of the first.
        shell.main.duration = 1.1f + 0.35f * static_cast<float>(index % COLOURS.size());
        // Particles live in the shell's own space, so moving the holder carries those already in
        // flight along.
        shell.main.simulationSpace = ParticleSimulationSpace::Local;
        // Small bursts in their own colours: light added to the pale skies turned them into white noise
        // over the whole level.
        shell.main.startSpeed = {1.2f, 2.4f};
        shell.renderer.blend = BlendMode::Alpha;
    }
    return holder;
}
