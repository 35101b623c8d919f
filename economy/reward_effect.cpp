/*
 * Turns an amount of coins into that many icon flights. SetUp rejects or credits at once what
 * cannot fly, then Generate spaces the icons out and starts one FlyIcon for each, which grows,
 * flies and shrinks its icon and ends in Land. Land credits the coin, so the balance rises icon by
 * icon, and an icon that cannot be had or vanishes on the way still pays. isActive covers the
 * spawning only, not the flights still in the air.
 */
#include "economy/reward_effect.h"

#include <cmath>

#include "audio_fx/sound_manager.h"
#include "content/game_sprites.h"
#include "content/sorting_layer.h"
#include "economy/canvas_sparks.h"
#include "economy/coin_manager.h"
#include "interface/interface_kit.h"
#include "platform/core/random.h"
#include "platform/geometry/bezier.h"
#include "platform/log/log.h"
#include "platform/render/particle_system.h"
#include "platform/scene/field_visitor.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"

namespace {

constexpr float TWO_PI = 6.2831853f;
constexpr float TIME_TOLERANCE = 1e-4f;
constexpr int BIRTH_SPARKS = 4;
constexpr int ARRIVAL_SPARKS = 7;

Vec2 InsideUnitCircle() {
    Random& random = Random::Current();
    const float angle = random.Range(0.0f, TWO_PI);
    // The square root spreads the points evenly over the area: a draw of 0.25 gives radius 0.5,
    // and that inner circle is a quarter of the whole.
    const float radius = std::sqrt(random.Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

float Between(float a, float b) {
    return a < b ? Random::Current().Range(a, b) : Random::Current().Range(b, a);
}

float MoveTowards(float value, float goal, float step) {
    return value < goal ? std::min(value + step, goal) : std::max(value - step, goal);
}

void PlaceIcon(Node& icon, Vec2 at) {
    if (auto* rect = icon.GetComponent<RectTransform>()) {
        rect->anchoredPosition = at;
    }
}

void ScaleIcon(Node& icon, float scale) {
    icon.transform().SetLocalScale({scale, scale});
}

}  // namespace

void RewardEffect::Reflect(FieldVisitor& visitor) {
    visitor.Field("holder", holder);
    visitor.Field("iconTemplate", iconTemplate);
    visitor.Field("target", target);
    visitor.Field("sparkPs", sparkPs);
    visitor.Field("sparkPs2", sparkPs2);
    visitor.Field("isActive", isActive);
    visitor.Field("iconSprites", iconSprites);
}

void RewardEffect::Start() {
    GatherPool();
}

// Runs once, from Start or from the first Get, whichever comes first; a second pass would list the
// same icons twice. icons and images grow together, so one index fits both.
void RewardEffect::GatherPool() {
    if (pooled_) {
        return;
    }
    pooled_ = true;
    if (!holder) {
        holder = node().GetChild(0);
    }
    if (!iconTemplate) {
        iconTemplate = node().GetChild(1);
    }
    for (size_t i = 0; holder && i < holder->childCount(); ++i) {
        Node* icon = holder->GetChild(i);
        icons.emplace_back(icon);
        images.emplace_back(icon->GetComponent<UIImage>());
    }
}

void RewardEffect::SetUp(int amount, PrizeType type, Vec2 from, bool quick) {
    SetUp(amount, type, from, TargetPosition(), quick);
}

// One flight at a time: a reward won while icons are still spawning is credited at once, without a flight
// of its own, rather than lost.
void RewardEffect::SetUp(int amount, PrizeType, Vec2 from, Vec2 toPos, bool quick) {
    if (amount <= 0) {
        return;
    }
    if (isActive) {
        Log::Current().Debug("A coin flight is running; " + std::to_string(amount) +
                             " coins are credited at once");
        CoinManager::Add(amount);
        return;
    }
    isActive = true;
    // Icons of an earlier flight may still be in the air here. They are hidden, but their routines
    // run on and credit their coins.
    Clean();
    StartRoutine(Generate(amount, from, toPos, quick));
}

Node* RewardEffect::Get(size_t index) {
    GatherPool();
    // Clones until the index exists: with 3 icons pooled, index 5 adds 3 more. Clones start
    // inactive and stay unseen until FlyIcon places them.
    while (icons.size() <= index) {
        if (!holder || !iconTemplate) {
            Log::Current().Error("The reward effect has no coin icon to fly");
            return nullptr;
        }
        Node& icon = scene().InstantiateInactive(*iconTemplate, holder.Get());
        icons.emplace_back(&icon);
        images.emplace_back(icon.GetComponent<UIImage>());
    }
    return icons[index].Get();
}

Vec2 RewardEffect::TargetPosition() const {
    const auto* counter = target ? target->GetComponent<RectTransform>() : nullptr;
    if (counter == nullptr) {
        return {};
    }
    // Undoes ToCanvas: with the effect's middle at (240, 400), a counter at (400, 760) becomes
    // (160, 360).
    return counter->Rect().center() - ToCanvas({});
}

float RewardEffect::SpawnInterval(int amount, bool quick) {
    // The amount must be above 0, which SetUp ensures. 30 coins spawn 0.03 s apart, or 0.01 s when
    // quick.
    return (quick ? QUICK_TIME : NORMAL_TIME) / static_cast<float>(amount);
}

void RewardEffect::Clean() {
    for (const Ref<Node>& icon : icons) {
        if (icon) {
            icon->SetActive(false);
        }
    }
}

Vec2 RewardEffect::ToCanvas(Vec2 local) const {
    const auto* rect = GetComponent<RectTransform>();
    return (rect != nullptr ? rect->Rect().center() : Canvas::CurrentRect().center()) + local;
}

// Icons are started as their turn comes, several in one frame when the interval is shorter than a
// frame, so every flight has spawned within its time.
Routine RewardEffect::Generate(int amount, Vec2 from, Vec2 toPos, bool quick) {
    const float interval = SpawnInterval(amount, quick);
    if (sparkPs2) {
        sparkPs2->transform().SetLocalPosition(ToCanvas(toPos));
    }
    float elapsed = 0.0f;
    // The extra pass at index == amount spawns nothing; it waits out the last interval, so
    // isActive holds for the full spawn time.
    for (int index = 0; index <= amount; ++index) {
        // The tolerance absorbs rounding in the summed frame times, which could otherwise cost an
        // icon one more frame.
        while (elapsed + TIME_TOLERANCE < interval * static_cast<float>(index)) {
            co_await Wait::frame();
            elapsed += scene().clock().deltaTime();
        }
        if (index == amount) {
            break;
        }
        if (Node* icon = Get(static_cast<size_t>(index))) {
            StartRoutine(FlyIcon(icon, from, toPos));
        } else {
            CoinManager::Add(1);
        }
    }
    isActive = false;
}

Routine RewardEffect::FlyIcon(Ref<Node> icon, Vec2 from, Vec2 toPos) {
    const Vec2 start = from + InsideUnitCircle() * SCATTER;
    if (!icon) {
        Land(nullptr, toPos);
        co_return;
    }
    icon->SetActive(true);
    PlaceIcon(*icon, start);
    ScaleIcon(*icon, 0.0f);
    if (sparkPs) {
        sparkPs->transform().SetLocalPosition(ToCanvas(start));
        sparkPs->Emit(BIRTH_SPARKS);
    }
    // Growth goes by frames, not seconds: steps of 0.14 take 8 frames. The icon is tested again
    // after each wait because it may be destroyed meanwhile.
    for (float scale = 0.0f; icon && scale < 1.0f;) {
        scale = MoveTowards(scale, 1.0f, GROW_STEP);
        ScaleIcon(*icon, scale);
        co_await Wait::frame();
    }
    // The control point lies in the box between start and target, so the curve bends differently
    // each time but never leaves that box.
    const Vec2 control{Between(start.x, toPos.x), Between(start.y, toPos.y)};
    co_await Wait::seconds(AIM_PAUSE);
    float speed = Random::Current().Range(MIN_SPEED, MAX_SPEED);
    for (float t = 0.0f; icon && t < 1.0f;) {
        PlaceIcon(*icon, QuadraticBezier(t, start, control, toPos));
        const float delta = scene().clock().deltaTime();
        t += delta * speed;
        // Speed rises by 1 per second, so a flight accelerates and lasts about 0.45 to 0.51 s.
        speed += delta;
        co_await Wait::frame();
    }
    // The loop ends once t reaches 1 without drawing that point, so the icon is set on the target
    // here.
    if (icon) {
        PlaceIcon(*icon, toPos);
    }
    for (float scale = 1.0f; icon && scale > 0.0f;) {
        scale = MoveTowards(scale, 0.0f, SHRINK_STEP);
        ScaleIcon(*icon, scale);
        co_await Wait::frame();
    }
    Land(icon.Get(), toPos);
}

void RewardEffect::Land(Node* icon, Vec2 toPos) {
    CoinManager::Add(1);
    // Picks one of six sounds by offset, so they must stay consecutive in SFX from coinSingle1 on.
    const int sound = static_cast<int>(SFX::coinSingle1) + Random::Current().Range(0, 6);
    SoundManager::Play(static_cast<SFX>(sound), COIN_VOLUME);
    if (sparkPs2) {
        sparkPs2->transform().SetLocalPosition(ToCanvas(toPos));
        sparkPs2->Emit(ARRIVAL_SPARKS);
    }
    if (icon != nullptr) {
        icon->SetActive(false);
    }
}

RewardEffect& RewardEffect::Build(const InterfaceKit& kit, Node& counter) {
    Node& root = kit.scene().CreateNode("Reward Effect");
    root.AddComponent<RectTransform>().Stretch();
    // The holder is created before the icon, which makes them children 0 and 1, the places
    // GatherPool falls back to.
    Node& pool = kit.Cover(root, "Holder");
    UIImage& icon =
        kit.Image(root, "Coin Icon", {{0.0f, 0.0f}, {ICON_SIZE, ICON_SIZE}}, Look::WHITE, Sprites::COIN);
    icon.sortingLayer = SortingLayer::Overlay;
    icon.node().SetActive(false);

    auto& effect = root.AddComponent<RewardEffect>();
    effect.holder = &pool;
    effect.iconTemplate = &icon.node();
    effect.target = &counter;
    effect.sparkPs = &CanvasSparks::Build(kit.scene(), root, "Birth Spark");
    effect.sparkPs2 = &CanvasSparks::Build(kit.scene(), root, "Arrival Spark");
    return effect;
}
