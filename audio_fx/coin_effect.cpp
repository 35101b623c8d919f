/*
 * Plays a coin burst in which pictures jump and fade while particle systems run, and switches the
 * effect off when both are over. Active finds the parts, colours them, starts the particles and
 * launches the PlayOut routine, which owns the rest of the effect's life. The two builders
 * assemble ready-made nodes, and their parts are collected at the first Active.
 */
#include "audio_fx/coin_effect.h"

#include <algorithm>

#include "content/game_sprites.h"
#include "content/particle_presets.h"
#include "content/sorting_layer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/field_visitor.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color GOLD{1.0f, 0.82f, 0.25f, 1.0f};
constexpr Color PALE_GOLD{1.0f, 0.95f, 0.6f, 1.0f};
constexpr Vec2 COIN_SIZE{0.5f, 0.5f};

ParticleSystem& AddSystem(Scene& scene, Node& parent, const char* name) {
    return scene.CreateNode(name, &parent).AddComponent<ParticleSystem>();
}

bool PlayedOut(const std::vector<Ref<ParticleSystem>>& systems) {
    // A reference that is empty or no longer valid counts as finished; otherwise PlayOut would
    // wait for it forever.
    return std::all_of(systems.begin(), systems.end(),
                       [](const Ref<ParticleSystem>& system) { return !system || system->isStopped(); });
}

}  // namespace

void CoinEffect::Reflect(FieldVisitor& visitor) {
    visitor.Field("sr", sr);
    visitor.Field("ps", ps);
}

void CoinEffect::LookUpParts() {
    // Searches only while both lists are empty. References set through Reflect are therefore kept,
    // and filling just one list means the other is not searched for.
    if (!sr.empty() || !ps.empty()) {
        return;
    }
    for (SpriteRenderer* picture : node().GetComponentsInChildren<SpriteRenderer>(true)) {
        sr.emplace_back(picture);
    }
    for (ParticleSystem* system : node().GetComponentsInChildren<ParticleSystem>(true)) {
        ps.emplace_back(system);
    }
}

void CoinEffect::Active(Vec2 position) {
    Active(position, WHITE);
}

void CoinEffect::Active(Vec2 position, Color color) {
    LookUpParts();
    for (const Ref<SpriteRenderer>& picture : sr) {
        if (picture) {
            picture->color = color;
        }
    }
    // The start colour is set before the systems play, so the first particles already have it. It
    // replaces whatever start colour a builder's preset gave.
    for (const Ref<ParticleSystem>& system : ps) {
        if (system) {
            system->main.startColor = color;
        }
    }
    EffectAbstract::Active(position);
    for (const Ref<ParticleSystem>& system : ps) {
        if (system) {
            system->Play(false);
        }
    }
    // An effect can be activated again while still playing; the old routine has to go, or it would
    // fade the pictures and switch the effect off in the middle of the new run.
    StopAllRoutines();
    StartRoutine(PlayOut());
}

Routine CoinEffect::PlayOut() {
    for (float elapsed = 0.0f; elapsed < JUMP_TIME; elapsed += scene().clock().deltaTime()) {
        // Halfway through, the picture is at 0.75 of JUMP_HEIGHT and still opaque; at progress
        // 0.75 it is at about 0.94 of the height with alpha 0.5.
        const float progress = elapsed / JUMP_TIME;
        for (const Ref<SpriteRenderer>& picture : sr) {
            if (picture) {
                // Up fast, slowing at the top, fading over the last half.
                picture->transform().SetLocalPosition({0.0f, JUMP_HEIGHT * progress * (2.0f - progress)});
                picture->color.a = std::min(1.0f, 2.0f * (1.0f - progress));
            }
        }
        co_await Wait::frame();
    }
    // The loop's last frame falls before progress 1, so a trace of alpha can remain; clearing it
    // hides the pictures while the particles finish.
    for (const Ref<SpriteRenderer>& picture : sr) {
        if (picture) {
            picture->color.a = 0.0f;
        }
    }
    while (!PlayedOut(ps)) {
        co_await Wait::frame();
    }
    Deactive();
}

Node& CoinEffect::BuildCoin(Scene& scene, Node& holder) {
    Node& node = scene.CreateNode("Coin", &holder);
    ParticlePresets::StarSparkle(node.AddComponent<ParticleSystem>(), GOLD);
    ParticleSystem& coins = AddSystem(scene, node, "Coins");
    ParticlePresets::StarSparkle(coins, WHITE);
    // These settings follow the preset call so that they override its values and turn the sparkles
    // into coins.
    coins.emission.bursts = {ParticleBurst(0.0f, 3, 5)};
    coins.main.startSize = {0.25f, 0.35f};
    coins.renderer.sprite = std::string(Sprites::COIN);
    coins.renderer.blend = BlendMode::Alpha;
    auto& coin = scene.CreateNode("Picture", &node).AddComponent<SpriteRenderer>();
    coin.sprite = std::string(Sprites::COIN);
    coin.size = COIN_SIZE;
    coin.sortingLayer = SortingLayer::Effects;
    node.AddComponent<CoinEffect>();
    return node;
}

// This variant has no picture, so PlayOut moves nothing, but it still waits out JUMP_TIME before
// checking the particles.
Node& CoinEffect::BuildCoin2(Scene& scene, Node& holder) {
    Node& node = scene.CreateNode("Coin 2", &holder);
    ParticlePresets::SparkStreaks(node.AddComponent<ParticleSystem>(), GOLD);
    ParticlePresets::StarSparkle(AddSystem(scene, node, "Twinkle"), PALE_GOLD);
    node.AddComponent<CoinEffect>();
    return node;
}
