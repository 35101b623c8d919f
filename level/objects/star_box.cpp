/*
 * Runs a box from its arrival to its delivery or destruction. Start keeps the body out of the
 * simulation until the clock runs, and either resumes a restored motion or picks one of three
 * arrivals. Zone triggers and laser hits set isStay and the timers; Update counts these down and
 * calls Pop, which reports to the level and frees a rescue box's figure. SetUp has to come before
 * that, since the colours, the arrival buzz and the report use the level it stores.
 */
#include "level/objects/star_box.h"

#include <cmath>

#include "audio_fx/sound_manager.h"
#include "content/game_sprites.h"
#include "level/level_map.h"
#include "level/objects/deliver_zone.h"
#include "level/objects/show_effect.h"
#include "level/objects/theme_color.h"
#include "level/objects/water_drag.h"
#include "platform/core/lerp.h"
#include "platform/core/random.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

// StarBoxView keeps its own copy of these four child positions, so a change in the order of the
// children has to be made in both places.
constexpr size_t BOX_PART = 0;
constexpr size_t ICON_PART = 1;
constexpr size_t FIGURE = 2;
constexpr size_t FIGURE_SIGN = 1;
// A box that has stopped this much shows its arrival.
constexpr float SETTLED_SPEED = 0.1f;
constexpr float APPEAR_WAIT = 0.2f;
constexpr float LIGHTNING_LEAD = 0.05f;
constexpr Vec2 SMOKE_DROP{0.0f, 0.31f};
constexpr float FREED_JUMP = 3.0f;

void SetShown(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// A missing node reads as scale 0, which a loop waiting for growth would take as not grown yet and
// never end; that is why the loops below test the node as well.
Vec2 ScaleOf(const Ref<Node>& node) {
    return node ? node->transform().localScale() : Vec2{};
}

void SetScale(const Ref<Node>& node, Vec2 scale) {
    if (node) {
        node->transform().SetLocalScale(scale);
    }
}

}  // namespace

// The tints and the goal icon are not listed; SetUp works them out again from the type and the
// level.
void StarBox::Reflect(FieldVisitor& visitor) {
    visitor.Field("body", body);
    visitor.Enum("type", type, BLOCK_TYPE_NAMES);
    visitor.Field("selectedLevelMap", selectedLevelMap);
    visitor.Enum("mat", mat, BLOCK_MATERIAL_NAMES);
    visitor.Field("initVelocity", initVelocity);
    visitor.Field("initAngularVelocity", initAngularVelocity);
    visitor.Field("isRescue", isRescue);
    visitor.Field("timer", timer);
    visitor.Field("laserTimer", laserTimer);
    visitor.Field("isStay", isStay);
    visitor.Field("isDestroyed", isDestroyed);
    visitor.Field("isHittedByLaser", isHittedByLaser);
}

Node* StarBox::Part(size_t child) const {
    return node().GetChild(child);
}

std::string StarBox::IconSprite() const {
    if (iconIndex < 0 || iconIndex >= static_cast<int>(Sprites::GOAL_ICONS.size())) {
        return {};
    }
    return std::string(Sprites::GOAL_ICONS[static_cast<size_t>(iconIndex)]);
}

float StarBox::Speed() const {
    const Rigidbody2D* rigidbody = body.Get();
    return rigidbody != nullptr ? rigidbody->velocity().Length() : 0.0f;
}

Color StarBox::ThemeColor() const {
    return ThemeColorOf(type, selectedLevelMap.Get());
}

void StarBox::SetUp(LevelMap& levelMap) {
    // Stored first, because ThemeColor on the next line reads the level from here.
    selectedLevelMap = &levelMap;
    boxColor = ThemeColor();
    iconColor = boxColor;
    // A rescue box returns before a goal icon is chosen, so iconIndex keeps its value and the
    // figure takes the icon's place.
    if (isRescue) {
        SetShown(Part(ICON_PART), false);
        SetShown(Part(FIGURE), true);
        return;
    }
    if (levelMap.levelData != nullptr) {
        iconIndex = GoalIcon::Of(levelMap.levelData->level);
    }
    SetShown(Part(ICON_PART), true);
}

void StarBox::Start() {
    body = GetComponent<Rigidbody2D>();
    Rigidbody2D* rigidbody = body.Get();
    if (rigidbody == nullptr) {
        Log::Current().Error("Star box '" + node().name + "' has no body");
        return;
    }
    // WakeWhenTimeRuns puts the body back into the simulation once the time scale is no longer 0.
    rigidbody->SetSimulated(false);
    StartRoutine(WakeWhenTimeRuns());
    // A box coming back from a rewind snapshot resumes its motion and does not appear again.
    if (initVelocity != Vec2{}) {
        rigidbody->SetVelocity(initVelocity);
        rigidbody->SetAngularVelocity(initAngularVelocity);
        initVelocity = {};
        initAngularVelocity = 0.0f;
        return;
    }
    switch (Random::Current().Range(0, 3)) {
        case 0:
            StartRoutine(AppearAfterPause());
            break;
        case 1:
            StartRoutine(AppearGrowing(false));
            break;
        default:
            StartRoutine(AppearGrowing(true));
            break;
    }
}

Routine StarBox::WakeWhenTimeRuns() {
    while (scene().clock().timeScale() == 0.0f) {
        co_await Wait::frame();
    }
    Wake();
    if (isRescue) {
        co_await ShowSign();
    }
}

Routine StarBox::ShowSign() {
    Node* figure = Part(FIGURE);
    // Held as a Ref and tested on each pass, because the sign may go away while the routine waits.
    // The raw figure pointer is not used after the first wait.
    Ref<Node> sign = figure != nullptr ? figure->GetChild(FIGURE_SIGN) : nullptr;
    if (!sign) {
        co_return;
    }
    co_await Wait::seconds(0.5f);
    SetScale(sign, {});
    // Each frame closes a fifth of the gap to full size, so the scale nears 1 without reaching it
    // and the loop stops at 0.98: after n frames it is 1 − 0.8^n, which takes 18 frames.
    while (sign && ScaleOf(sign).x < 0.98f) {
        co_await Wait::frame();
        SetScale(sign, Lerp(ScaleOf(sign), {1.0f, 1.0f}, 0.2f));
    }
    co_await Wait::seconds(1.5f);
    // Shrinks to 0.7 of the size each frame, about 9 frames from 0.98 to under 0.05; the last step
    // below then sets exactly 0, at which StarBoxView leaves the sign out.
    while (sign && ScaleOf(sign).x > 0.05f) {
        co_await Wait::frame();
        SetScale(sign, Lerp(ScaleOf(sign), {}, 0.3f));
    }
    SetScale(sign, {});
}

Routine StarBox::AppearAfterPause() {
    co_await Wait::seconds(APPEAR_WAIT);
    co_await SettleThenBuzz();
}

Routine StarBox::AppearGrowing(bool withLightning) {
    const Ref<Node> box = Part(BOX_PART);
    const Ref<Node> icon = Part(ICON_PART);
    // The full sizes are read before the parts are set to zero, as they are the targets of the
    // growth.
    const Vec2 boxScale = ScaleOf(box);
    const Vec2 iconScale = ScaleOf(icon);
    SetScale(box, {});
    SetScale(icon, {});
    co_await Wait::seconds(APPEAR_WAIT);
    if (withLightning) {
        ShowEffect(EffectType::LightingAppear, transform().position());
        co_await Wait::seconds(LIGHTNING_LEAD);
    }
    ShowEffect(EffectType::WhiteSmokeAppear, transform().position() - SMOKE_DROP);
    // The box's scale alone decides when the loop ends, and the icon follows. With a full scale of
    // 1 the gap goes 1, 0.25, 0.0625, 0.016, so three passes are enough and the lines after the
    // loop close the rest.
    while (box && std::abs(ScaleOf(box).x - boxScale.x) > 0.02f) {
        SetScale(box, Lerp(ScaleOf(box), boxScale, 0.75f));
        SetScale(icon, Lerp(ScaleOf(icon), iconScale, 0.75f));
        co_await Wait::frame();
    }
    SetScale(box, boxScale);
    SetScale(icon, iconScale);
    co_await SettleThenBuzz();
}

Routine StarBox::SettleThenBuzz() {
    // Speed is 0 for a box without a body, so the wait then ends at once.
    while (Speed() > SETTLED_SPEED) {
        co_await Wait::frame();
    }
    if (LevelMap* level = selectedLevelMap.Get()) {
        level->BoxSoundFX(SFX::neonBuzz);
    }
    ShowEffect(EffectType::Coin2, transform().position());
}

void StarBox::Wake() {
    if (Rigidbody2D* rigidbody = body.Get()) {
        rigidbody->SetSimulated(true);
    }
}

void StarBox::Update() {
    if (isDestroyed) {
        return;
    }
    const float seconds = scene().clock().deltaTime();
    if (isStay) {
        CountDown(seconds);
    }
    if (isHittedByLaser) {
        // A hit refills this timer to 0.1 s. When the beam leaves, it runs down over about six
        // frames at 60 a second, and the stay ends on the frame after it has reached zero.
        if (laserTimer > 0.0f) {
            laserTimer -= seconds;
        } else {
            isHittedByLaser = false;
            ExitLaser();
        }
    }
}

void StarBox::CountDown(float seconds) {
    if (timer > 0.0f) {
        timer -= seconds;
        // A box at rest in the zone need not wait out the whole second.
        if (timer > AT_REST_DELIVERY && Speed() < REST_SPEED) {
            // The timer is cut only while above 0.15; without that test a resting box would be set
            // back each frame and never pop. Resting from the start, it goes from 1.0 to 0.15 on
            // its first frame and pops about 0.15 s later.
            timer = AT_REST_DELIVERY;
        }
        stayAnimation = true;
        return;
    }
    // Pop sets isDestroyed, which stops Update from counting again.
    Pop();
    isStay = false;
}

void StarBox::OnTriggerEnter2D(Collider2D& other) {
    const Node& area = other.node();
    if (area.tag == "Underwater") {
        Watered();
        return;
    }
    if (area.tag != "DeliverZone") {
        return;
    }
    DeliverZone* zone = area.GetComponentInParent<DeliverZone>();
    if (zone != nullptr && zone->type == type) {
        isStay = true;
        // Coming back into the zone starts the full second again, however much had run down
        // before.
        timer = DELIVERY_TIME;
        zone->Check(*this);
    }
}

void StarBox::OnTriggerExit2D(Collider2D& other) {
    const Node& area = other.node();
    if (area.tag == "Underwater") {
        ExitWater();
        return;
    }
    const DeliverZone* zone = area.tag == "DeliverZone" ? area.GetComponentInParent<DeliverZone>() : nullptr;
    if (zone != nullptr && zone->type == type) {
        // The timer keeps its value, but nothing counts it down while isStay is false. A box still
        // in a beam gets isStay back with the next hit.
        isStay = false;
        stayAnimation = false;
    }
}

void StarBox::HitByLaser() {
    isStay = true;
    // Only the first touch of a beam starts the countdown; later hits just extend laserTimer.
    // Refilling timer on each hit would keep the box from ever popping.
    if (!isHittedByLaser) {
        timer = DELIVERY_TIME;
    }
    isHittedByLaser = true;
    laserTimer = LASER_HOLD;
}

void StarBox::ExitLaser() {
    isStay = false;
    stayAnimation = false;
}

void StarBox::Watered() {
    if (Rigidbody2D* rigidbody = body.Get()) {
        WaterDrag::Wet(*rigidbody, mat);
    }
}

void StarBox::ExitWater() {
    if (Rigidbody2D* rigidbody = body.Get()) {
        WaterDrag::Dry(*rigidbody);
    }
}

void StarBox::Pop() {
    SoundManager::Play(SFX::pop, 0.25f);
    // Set before the report, so the level is handed a box already marked as delivered.
    isDestroyed = true;
    ReportPop();
    if (isRescue) {
        FreeFigure();
    }
    ShowEffect(EffectType::Explode, transform().position(), ThemeColor());
    if (!isRescue) {
        const bool whoosh = Random::Current().Value() > 0.4f;
        if (whoosh) {
            SoundManager::Play(SFX::twinkleWhoosh, 0.3f);
        }
        ShowFlyingIcon(transform().position(), iconColor, IconSprite(), !whoosh);
    }
    animationTrigger = "Pop";
}

void StarBox::ReportPop() {
    if (LevelMap* level = selectedLevelMap.Get()) {
        level->OnStarBoxDestroyed(*this);
    } else {
        Log::Current().Error("Star box '" + node().name + "' popped in no level");
    }
}

void StarBox::FreeFigure() {
    Node* figure = Part(FIGURE);
    if (figure == nullptr) {
        Log::Current().Error("Rescue box '" + node().name + "' holds no figure");
        return;
    }
    // Under the box's own parent the figure no longer depends on the box's node and stays when
    // that is switched off.
    figure->SetParent(node().parent(), true);
    figure->transform().SetLocalRotation(0.0f);
    figureAnimation = "Win1";
    if (auto* figureBody = figure->GetComponent<Rigidbody2D>()) {
        // The body has to be dynamic before the push, since other body types do not react to
        // forces. The impulse is shared over the mass: 3 units per second upwards for mass 1, 1.5
        // for mass 2.
        figureBody->SetBodyType(RigidbodyType2D::Dynamic);
        figureBody->AddForce({0.0f, FREED_JUMP}, ForceMode2D::Impulse);
    }
    if (auto* shape = figure->GetComponent<BoxCollider2D>()) {
        shape->SetEnabled(true);
    }
}

void StarBox::Destroy() {
    StartRoutine(DestroyLater());
}

Routine StarBox::DestroyLater() {
    co_await Wait::seconds(0.1f);
    DelayDestroy();
}

// Leaves isDestroyed alone, so StarBoxView plays no pop: the box just vanishes behind the
// explosion.
void StarBox::DelayDestroy() {
    ShowEffect(EffectType::Explode, transform().position(), ThemeColor());
    SoundManager::Play(SFX::destroy, 0.25f);
    node().SetActive(false);
}

// Called on the copy, whose Start later applies these values and clears them. If the live box has
// no body, they stay as they are.
void StarBox::TakeMotionOf(const StarBox& live) {
    if (const auto* liveBody = live.GetComponent<Rigidbody2D>()) {
        initVelocity = liveBody->velocity();
        initAngularVelocity = liveBody->angularVelocity();
    }
}
