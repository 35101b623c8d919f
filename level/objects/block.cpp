/*
 * Runs a block's physical life: Start applies stored motion, the block's own gravity and a stopped
 * clock, FixedUpdate then pushes it, and contacts become dust, sound or water drag. Steps that
 * move, wet or wake the block go through the cached rb2d and are skipped while it is empty.
 * Delayed work runs as routines started on the block, and removal ends in switching its node off,
 * which Active can undo.
 */
#include "level/objects/block.h"

#include <algorithm>

#include "audio_fx/effect_manager.h"
#include "audio_fx/sound_manager.h"
#include "base/theme_table.h"
#include "level/level_map.h"
#include "level/objects/water_drag.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

constexpr float GRAVITY = 9.81f;

bool MakesImpacts(const std::string& tag) {
    return tag == "Ground" || tag == "Block" || tag == "StarBox";
}

}  // namespace

void Block::Reflect(FieldVisitor& visitor) {
    visitor.Enum("type", type, BLOCK_TYPE_NAMES);
    visitor.Field("isCutable", isCutable);
    visitor.Field("canMakeSound", canMakeSound);
    visitor.Field("isEffectByCustomGravity", isEffectByCustomGravity);
    visitor.Enum("gravityType", gravityType, GRAVITY_TYPE_NAMES);
    visitor.Field("rb2d", rb2d);
    visitor.Field("newGravity", newGravity);
    visitor.Enum("material", material, BLOCK_MATERIAL_NAMES);
    visitor.Field("initVelocity", initVelocity);
    visitor.Field("initAngularVelocity", initAngularVelocity);
    visitor.Field("canDropSFX", canDropSFX);
}

Vec2 Block::GravityOf(GravityType gravity) {
    switch (gravity) {
        case GravityType::Up:
            return {0.0f, GRAVITY};
        case GravityType::Left:
            return {-GRAVITY, 0.0f};
        case GravityType::Right:
            return {GRAVITY, 0.0f};
        default:
            return {0.0f, -GRAVITY};
    }
}

void Block::Start() {
    rb2d = GetComponent<Rigidbody2D>();
    Rigidbody2D* body = rb2d.Get();
    if (body == nullptr) {
        return;
    }
    // The stored motion is handed over once and then zeroed, so another Start would not launch the
    // block again.
    if (initVelocity != Vec2{}) {
        body->SetVelocity(initVelocity);
        body->SetAngularVelocity(initAngularVelocity);
        initVelocity = {};
        initAngularVelocity = 0.0f;
    }
    // Any direction but Down turns the engine's gravity off for this body and leaves the pull to
    // FixedUpdate; with the scale left on, both pulls would add up.
    if (gravityType != GravityType::Down) {
        isEffectByCustomGravity = true;
        newGravity = GravityOf(gravityType);
        body->SetGravityScale(0.0f);
    }
    // While time stands still the body stays out of the simulation, and the routine puts it back
    // once the time scale leaves zero.
    if (scene().clock().timeScale() == 0.0f) {
        body->SetSimulated(false);
        StartRoutine(WakeWhenTimeRuns());
    }
}

Routine Block::WakeWhenTimeRuns() {
    const Clock& clock = scene().clock();
    co_await Wait::until([&clock] { return clock.timeScale() != 0.0f; });
    Wake();
}

void Block::FixedUpdate() {
    Rigidbody2D* body = rb2d.Get();
    if (body != nullptr && body->simulated() && isEffectByCustomGravity) {
        // Multiplying by mass makes heavy and light blocks fall equally fast: a mass of 2 under
        // Right gets a force of 19.62 along x.
        body->AddForce(newGravity * body->mass());
    }
    if (timer_ > 0.0f) {
        timer_ -= scene().clock().fixedDeltaTime();
    }
}

// The indices stay below count, so the caller can pass them straight to GetContact. Six contacts
// give 0, 5 and 3; zero, or three to five, give none.
std::vector<int> Block::DustPoints(int count) {
    if (count == 1) {
        return {0};
    }
    if (count == 2) {
        return {0, 1};
    }
    if (count > 5) {
        return {0, count - 1, count / 2};
    }
    return {};
}

void Block::OnCollisionEnter2D(const Collision2D& collision) {
    if (!canDropSFX || !MakesImpacts(collision.tag())) {
        return;
    }
    Rigidbody2D* body = rb2d.Get();
    const float mass = Mass();
    const float relativeSpeed = collision.relativeVelocity.Length();
    const float impact = relativeSpeed * mass;
    // Both limits must be passed: mass 4 at speed 2 gives impact 8 and counts, while mass 2 at
    // speed 10 gives 20 but is too light.
    if (impact > HARD_IMPACT && mass > HEAVY_MASS) {
        // Dust has a longer pause than the gate below: hard hits are let in again after 0.1 s, but
        // new dust waits until timer_ has run down from 0.5 s.
        if (timer_ <= 0.0f) {
            timer_ = DUST_COOL_DOWN;
            for (int index : DustPoints(collision.contactCount())) {
                if (EffectAbstract* dust = EffectManager::Effect(EffectType::dirtEffect)) {
                    dust->Active(collision.GetContact(index).point, impact);
                }
            }
        }
        // From here further collisions are ignored, sounds included, until the routine reopens the
        // gate. This hit itself still reaches the sound check below.
        canDropSFX = false;
        StartRoutine(ReopenImpactGate());
    }
    if (canMakeSound && body != nullptr && body->velocity().Length() > 1.0f) {
        // The volume follows the impact within limits: an impact of 10 gives 0.2, and anything
        // from 15 up gives 0.3.
        SoundManager::Play(SFX::blockDrop, std::clamp(relativeSpeed * mass / 50.0f, 0.1f, 0.3f));
    }
}

Routine Block::ReopenImpactGate() {
    co_await Wait::seconds(IMPACT_GATE_TIME);
    DropTimerReset();
}

void Block::OnTriggerEnter2D(Collider2D& other) {
    if (other.node().tag == "Underwater") {
        Watered();
    }
}

void Block::OnTriggerExit2D(Collider2D& other) {
    if (other.node().tag == "Underwater") {
        ExitWater();
    }
}

void Block::Watered() {
    if (Rigidbody2D* body = rb2d.Get()) {
        WaterDrag::Wet(*body, material);
    }
}

void Block::ExitWater() {
    if (Rigidbody2D* body = rb2d.Get()) {
        WaterDrag::Dry(*body);
    }
}

void Block::Wake() {
    if (Rigidbody2D* body = rb2d.Get()) {
        body->SetSimulated(true);
    }
}

// Looks the body up on the node while rb2d is unset, as before Start has run; a block with no body
// weighs 0.
float Block::Mass() const {
    const Rigidbody2D* body = rb2d ? rb2d.Get() : GetComponent<Rigidbody2D>();
    return body != nullptr ? body->mass() : 0.0f;
}

Color Block::ThemeColor() const {
    if (type != BlockType::Default) {
        return ThemeTable::Current().BlockColor(static_cast<int>(type));
    }
    const LevelMap* levelMap = node().GetComponentInParent<LevelMap>();
    // Mode index 0 maps to theme colour 1, and a block outside any level gets that colour too.
    return ThemeTable::Current().BlockColor((levelMap != nullptr ? levelMap->GetModeIndex() : 0) + 1);
}

void Block::Destroy() {
    StartRoutine(DestroyLater());
}

Routine Block::DestroyLater() {
    co_await Wait::seconds(0.1f);
    DelayDestroy();
}

// The node is only switched off, so its position and colour can still be read for the effect
// afterwards.
void Block::DelayDestroy() {
    Deactive();
    if (EffectAbstract* effect = EffectManager::Effect(EffectType::EffectMesh)) {
        effect->Active(transform().position(), ThemeColor());
    }
    SoundManager::Play(SFX::destroy, 0.6f);
}

void Block::Deactive() {
    node().SetActive(false);
}

void Block::Active() {
    node().SetActive(true);
}

void Block::DelayDeactive(float delay) {
    StartRoutine(DeactivateLater(delay));
}

Routine Block::DeactivateLater(float delay) {
    co_await Wait::seconds(delay);
    Deactive();
}

// Only stores the motion; the copy's own Start passes it to its body. If the live block has no
// body, the stored values stay as they were.
void Block::TakeMotionOf(const Block& live) {
    if (const Rigidbody2D* body = live.rb2d.Get()) {
        initVelocity = body->velocity();
        initAngularVelocity = body->angularVelocity();
    }
}
