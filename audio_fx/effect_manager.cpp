/*
 * Builds the firework groups, one template per effect kind and a pool of copies when first
 * enabled, then lends out instances that are not active. Templates must exist before pools, since
 * MakeInstance copies them using the kind's value as index. GetEffect marks nothing as taken: an
 * instance counts as free until its own IsActive turns true. The firework groups stay outside the
 * pools and are replayed in place.
 */
#include "audio_fx/effect_manager.h"

#include <array>
#include <string>

#include "audio_fx/effect_templates.h"
#include "platform/log/log.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"

namespace {

// Spots of the firework shells over a finished level and over the top banner.
// Clear of the screen's edges, where a burst would be cut in half.
constexpr std::array<Vec2, 3> FIREWORK_SPOTS = {Vec2{-1.8f, 1.8f}, Vec2{0.0f, 3.2f}, Vec2{1.8f, 1.4f}};
constexpr std::array<Vec2, 2> FIREWORK_TOP_SPOTS = {Vec2{-2.0f, 6.2f}, Vec2{2.0f, 6.6f}};

// Collects from direct children only; a system on the holder itself or deeper down is not found.
std::vector<Ref<ParticleSystem>> SystemsUnder(const Node* holder) {
    std::vector<Ref<ParticleSystem>> systems;
    if (holder == nullptr) {
        return systems;
    }
    for (size_t index = 0; index < holder->childCount(); ++index) {
        if (auto* system = holder->GetChild(index)->GetComponent<ParticleSystem>()) {
            systems.emplace_back(system);
        }
    }
    return systems;
}

void PlayAll(const std::vector<Ref<ParticleSystem>>& systems) {
    for (const Ref<ParticleSystem>& system : systems) {
        if (system) {
            system->Play();
        }
    }
}

std::string Named(EffectType type) {
    return "effect " + std::to_string(static_cast<int>(type));
}

}  // namespace

void EffectManager::Reflect(FieldVisitor& visitor) {
    visitor.Field("templates", templates);
    visitor.Field("firework", firework);
    visitor.Field("fireworkTop", fireworkTop);
}

void EffectManager::OnEnable() {
    // Enabling the node again comes back here; without the flag the pools would be filled a second
    // time.
    if (built_) {
        return;
    }
    built_ = true;
    BuildFireworks();
    BuildTemplates();
    BuildPools();
}

void EffectManager::BuildFireworks() {
    if (!firework) {
        firework = &EffectTemplates::BuildFireworks(scene(), node(), "firework", FIREWORK_SPOTS);
    }
    if (!fireworkTop) {
        fireworkTop = &EffectTemplates::BuildFireworks(scene(), node(), "fireworkTop", FIREWORK_TOP_SPOTS);
    }
    fireworks = SystemsUnder(firework.Get());
    fireworksTop = SystemsUnder(fireworkTop.Get());
}

void EffectManager::BuildTemplates() {
    // A list supplied beforehand is taken whole, even when shorter than the kinds; MakeInstance
    // returns null for those past its end.
    if (!templates.empty()) {
        return;
    }
    Node& holder = scene().CreateNode("Effect Templates", &node());
    holder.SetActive(false);
    for (int index = 0; index < EFFECT_TYPE_COUNT; ++index) {
        templates.emplace_back(EffectTemplates::Build(static_cast<EffectType>(index), scene(), holder));
    }
}

void EffectManager::BuildPools() {
    for (int index = 0; index < EFFECT_TYPE_COUNT; ++index) {
        const auto type = static_cast<EffectType>(index);
        effectList[type].reserve(static_cast<size_t>(PoolSize(type)));
        for (int made = 0; made < PoolSize(type); ++made) {
            // A failure would repeat for the same template, so the first ends this kind and logs
            // one error instead of, say, 25 for dirtEffect.
            if (MakeInstance(type) == nullptr) {
                break;
            }
        }
    }
}

EffectAbstract* EffectManager::GetEffect(EffectType type) {
    const auto found = effectList.find(type);
    if (found != effectList.end()) {
        for (const Ref<EffectAbstract>& effect : found->second) {
            if (effect && !effect->IsActive()) {
                return effect.Get();
            }
        }
    }
    // With all 4 TNT instances busy, a fifth is made here and stays in the list for later calls.
    return MakeInstance(type);
}

EffectAbstract* EffectManager::MakeInstance(EffectType type) {
    const auto index = static_cast<size_t>(type);
    // A negative value becomes a huge index in the cast, so this one bound covers both ends.
    const Node* original = index < templates.size() ? templates[index].Get() : nullptr;
    if (original == nullptr) {
        Log::Current().Error("No template for " + Named(type) + "; shown without it");
        return nullptr;
    }
    Node& copy = scene().InstantiateInactive(*original, &node());
    auto* effect = copy.GetComponent<EffectAbstract>();
    if (effect == nullptr) {
        Log::Current().Error("The template '" + original->name + "' of " + Named(type) + " is not an effect");
        scene().Destroy(copy);
        return nullptr;
    }
    effectList[type].emplace_back(effect);
    return effect;
}

void EffectManager::FireWork() {
    PlayAll(fireworks);
}

void EffectManager::FireWorkTop() {
    PlayAll(fireworksTop);
}

void EffectManager::StopFirework() {
    // Only the level group is stopped; fireworksTop plays on.
    for (const Ref<ParticleSystem>& system : fireworks) {
        if (system) {
            system->Stop(true);
        }
    }
}
