/*
 * Flies a tinted icon from a start point to a goal line measured down from the top of the view,
 * notifies the target display and hides itself. Active finds the parts, tints them and starts two
 * routines: Fly moves, scales and turns the root, while Glow sways the icon child and pulses the
 * glow, so they do not overwrite each other. Rise, growth, wobble and shrinking take a fixed step
 * per frame; the pauses and the travel along the curve follow time.
 */
#include "audio_fx/icon_fly.h"

#include <algorithm>
#include <cmath>

#include "audio_fx/sound_manager.h"
#include "base/i_target_display.h"
#include "content/game_sprites.h"
#include "content/particle_presets.h"
#include "content/sorting_layer.h"
#include "platform/core/random.h"
#include "platform/geometry/bezier.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/field_visitor.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

constexpr Color GOLD{1.0f, 0.82f, 0.25f, 1.0f};
constexpr Vec2 ICON_SIZE{0.5f, 0.5f};
constexpr Vec2 GLOW_SIZE{1.0f, 1.0f};
// Above the level and its effects: the icon flies to the interface.
constexpr int32_t ICON_ORDER = 11;
constexpr int32_t GLOW_ORDER = 10;

Vec2 MoveTowards(Vec2 value, Vec2 goal, float step) {
    const Vec2 towards = goal - value;
    const float distance = towards.Length();
    // Landing on a goal within reach prevents overshoot and a division by zero. The step is
    // measured along the diagonal: from (0, 0) toward (1, 1), a step of 0.1 adds about 0.07 to
    // each axis.
    return distance <= step ? goal : value + towards * (step / distance);
}

}  // namespace

void IconFly::Reflect(FieldVisitor& visitor) {
    visitor.Field("sr", sr);
    visitor.Field("lightSR", lightSR);
    visitor.Field("ps", ps);
}

void IconFly::Active(Vec2 position, Color color, const std::string& sprite, bool playSFX) {
    node().SetActive(true);
    LookUpParts();
    if (SpriteRenderer* picture = sr.Get()) {
        picture->color = color;
        // An empty name keeps the picture already set, which on a reused instance may be that of
        // the previous flight.
        if (!sprite.empty()) {
            picture->sprite = sprite;
        }
    }
    for (const Ref<ParticleSystem>& system : ps) {
        if (system) {
            system->main.startColor = color;
        }
    }
    // Routines of an earlier flight would otherwise go on moving the same nodes.
    StopAllRoutines();
    StartRoutine(Glow());
    StartRoutine(Fly(position, playSFX));
}

void IconFly::Active(Vec2, Color) {}

void IconFly::LookUpParts() {
    if (partsFound_) {
        return;
    }
    // A second pass would append the same systems to `ps` again.
    partsFound_ = true;
    if (Node* icon = node().GetChild(0)) {
        sr = icon->GetComponent<SpriteRenderer>();
    }
    if (Node* glow = node().GetChild(1)) {
        lightSR = glow->GetComponent<SpriteRenderer>();
    }
    for (ParticleSystem* system : node().GetComponentsInChildren<ParticleSystem>(true)) {
        ps.emplace_back(system);
    }
}

Vec2 IconFly::Destination() {
    const Camera* camera = Camera::Main();
    const float halfHeight = camera != nullptr ? camera->orthographicSize : 5.0f;
    return {GOAL_LINE_X, halfHeight - GOAL_LINE_DROP};
}

Routine IconFly::Glow() {
    float angle = 0.0f;
    for (float timer = GLOW_TIME; timer > 0.0f; timer -= scene().clock().deltaTime()) {
        // The sine keeps the sway within 0.04 units sideways and the glow's alpha between 0 and 1,
        // starting at 0.5.
        const float wave = std::sin(angle);
        if (Node* icon = node().GetChild(0)) {
            icon->transform().SetLocalPosition({wave / 25.0f, wave / 60.0f});
        }
        if (SpriteRenderer* glow = lightSR.Get()) {
            glow->color.a = wave * 0.5f + 0.5f;
        }
        angle += GLOW_STEP;
        co_await Wait::frame();
    }
}

Routine IconFly::Fly(Vec2 start, bool playSFX) {
    Transform& place = transform();
    place.SetLocalPosition(start);
    place.SetLocalRotation(0.0f);
    for (const Ref<ParticleSystem>& system : ps) {
        if (system) {
            system->Play();
        }
    }
    // The pictures have no size during the rise; they first show in the growing loop after it.
    place.SetLocalScale({0.0f, 0.0f});
    const float riseTo = start.y + RISE;
    while (place.localPosition().y < riseTo) {
        place.SetLocalPosition(place.localPosition() + Vec2{0.0f, RISE_STEP});
        co_await Wait::frame();
    }
    // The threshold must not exceed FULL_SIZE.x: growth stops there, and the loop would never end.
    while (place.localScale().x < FULL_SIZE_REACHED) {
        place.SetLocalScale(MoveTowards(place.localScale(), FULL_SIZE, GROW_STEP));
        co_await Wait::frame();
    }
    co_await Wait::seconds(HOLD);

    // The rise can overshoot by up to one step, so the curve starts from the place actually
    // reached.
    const Vec2 from = place.localPosition();
    const Vec2 destination = Destination();
    place.SetLocalScale(FULL_SIZE);
    // A random sideways control point bends each flight differently.
    const Vec2 control{Random::Current().Range(-SWAY, SWAY), 0.0f};
    co_await Wait::seconds(AIM_PAUSE);
    float speed = Random::Current().Range(MIN_SPEED, MAX_SPEED);
    float wobble = 0.0f;
    float tilt = 0.0f;
    bool soundPlayed = false;
    for (float t = 0.0f; t < 1.0f;) {
        if (playSFX && t > SOUND_AT && !soundPlayed) {
            soundPlayed = true;
            SoundManager::Play(SFX::starFly, SOUND_VOLUME);
        }
        place.SetLocalPosition(QuadraticBezier(t, from, control, destination));
        const float delta = scene().clock().deltaTime();
        t += delta * speed;
        speed += ACCELERATION * delta;
        // Added to the last scale, not to FULL_SIZE, so the swelling builds up and the flight can
        // end at another size; the shrink loop therefore runs until zero rather than for a set
        // number of frames.
        place.SetLocalScale(place.localScale() + Vec2{1.0f, 1.0f} * (std::sin(wobble) / 20.0f));
        wobble += WOBBLE_STEP;
        place.SetLocalRotation(TILT_DEGREES * std::sin(tilt));
        tilt += TILT_STEP;
        co_await Wait::frame();
    }

    // The loop ends once t reaches 1 without placing the icon there, so the last stretch is closed
    // here.
    place.SetLocalPosition(destination);
    if (ITargetDisplay::Instance != nullptr) {
        ITargetDisplay::Instance->PopUpTarget();
    }
    while (place.localScale().x > 0.0f) {
        const Vec2 scale = place.localScale();
        place.SetLocalScale({std::max(scale.x - SHRINK_STEP, 0.0f), std::max(scale.y - SHRINK_STEP, 0.0f)});
        co_await Wait::frame();
    }
    for (const Ref<ParticleSystem>& system : ps) {
        if (system) {
            system->Stop(false);
        }
    }
    Deactive();
}

Node& IconFly::BuildTemplate(Scene& scene, Node& holder) {
    Node& node = scene.CreateNode("Icon Fly", &holder);
    const auto picture = [&](const char* name, std::string_view sprite, Vec2 size, int32_t order) {
        auto& renderer = scene.CreateNode(name, &node).AddComponent<SpriteRenderer>();
        renderer.sprite = std::string(sprite);
        renderer.size = size;
        renderer.sortingLayer = SortingLayer::Effects;
        renderer.sortingOrder = order;
        return &renderer;
    };
    auto& fly = node.AddComponent<IconFly>();
    // Icon has to be created before Glow, because LookUpParts takes them as child 0 and child 1.
    fly.sr = picture("Icon", Sprites::STAR_TINTABLE, ICON_SIZE, ICON_ORDER);
    fly.lightSR = picture("Glow", Sprites::STAR_GLOW, GLOW_SIZE, GLOW_ORDER);
    // Active tints only the icon and the particles, so the glow stays gold whatever colour is
    // asked for.
    fly.lightSR->color = GOLD;
    auto& trail = scene.CreateNode("Sparkle", &node).AddComponent<ParticleSystem>();
    ParticlePresets::StarSparkle(trail, GOLD);
    return node;
}
