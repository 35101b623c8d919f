#pragma once

#include <string>
#include <vector>

#include "base/prize_type.h"
#include "base/singleton_component.h"
#include "platform/core/vec2.h"
#include "platform/scene/ref.h"

class InterfaceKit;
class ParticleSystem;
class UIImage;

// Pays a reward as a flight of coin icons to the coin counter, one coin credited per icon on arrival.
// Positions are in the effect's own space: canvas units from the middle of the screen.
//
// Children: 0 the holder of the pooled icons, 1 the icon template cloned into it when the pool is short.
class RewardEffect : public ComponentBase<RewardEffect, SingletonComponent<RewardEffect>> {
public:
    // Every flight spawns all its icons within this time, however many there are.
    static constexpr float NORMAL_TIME = 0.9f;
    static constexpr float QUICK_TIME = 0.3f;
    // How far from the start point an icon may be born.
    static constexpr float SCATTER = 25.0f;
    static constexpr float GROW_STEP = 0.14f;
    static constexpr float SHRINK_STEP = 0.5f;
    static constexpr float AIM_PAUSE = 0.02f;
    static constexpr float MIN_SPEED = 1.7f;
    static constexpr float MAX_SPEED = 2.0f;
    static constexpr float COIN_VOLUME = 0.4f;
    static constexpr float ICON_SIZE = 30.0f;

    Ref<Node> holder;
    Ref<Node> iconTemplate;
    // The counter the icons fly to unless told otherwise.
    Ref<Node> target;
    std::vector<Ref<Node>> icons;
    std::vector<Ref<UIImage>> images;
    Ref<ParticleSystem> sparkPs;
    Ref<ParticleSystem> sparkPs2;
    bool isActive = false;
    std::vector<std::string> iconSprites;

    void Reflect(FieldVisitor& visitor) override;
    void Start() override;

    // A flight of `amount` icons from `from` to the target counter; quick spawns them within 0.3 s, else
    // 0.9 s. Ignored while a flight is still spawning; `type` does not matter, every icon is a coin.
    virtual void SetUp(int amount, PrizeType type, Vec2 from, bool quick);
    virtual void SetUp(int amount, PrizeType type, Vec2 from, Vec2 toPos, bool quick);

    // The i-th pooled icon, cloning the template as needed; null without a holder and a template.
    Node* Get(size_t index);
    // Where the target counter is, in the effect's space.
    Vec2 TargetPosition() const;

    // Seconds between two icons of a flight of `amount`.
    static float SpawnInterval(int amount, bool quick);

    // The effect over the whole screen, above the panels, flying to `counter` by default.
    static RewardEffect& Build(const InterfaceKit& kit, Node& counter);

private:
    void GatherPool();
    void Clean();
    Vec2 ToCanvas(Vec2 local) const;
    Routine Generate(int amount, Vec2 from, Vec2 toPos, bool quick);
    Routine FlyIcon(Ref<Node> icon, Vec2 from, Vec2 toPos);
    void Land(Node* icon, Vec2 toPos);

    bool pooled_ = false;
};
