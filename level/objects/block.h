#pragma once

#include <array>
#include <string_view>

#include "base/block_type.h"
#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

struct Collision2D;

// The game's part of every sliceable body: its colour type, whether it may be cut, how it floats, an
// optional gravity of its own, and its impact dust and sounds. Pieces of a cut carry copies of it.
class Block : public ComponentBase<Block> {
public:
    enum class GravityType : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
    static constexpr std::array<std::string_view, 4> GRAVITY_TYPE_NAMES = {"Up", "Down", "Left", "Right"};

    // An impact stronger than this (relative speed × own mass), on a block heavier than HEAVY_MASS, raises
    // dust.
    static constexpr float HARD_IMPACT = 6.5f;
    static constexpr float HEAVY_MASS = 3.0f;
    static constexpr float DUST_COOL_DOWN = 0.5f;
    static constexpr float IMPACT_GATE_TIME = 0.1f;

    BlockType type = BlockType::Default;
    bool isCutable = true;
    bool canMakeSound = false;
    bool isEffectByCustomGravity = false;
    GravityType gravityType = GravityType::Down;
    Ref<Rigidbody2D> rb2d;
    Vec2 newGravity;
    BlockMaterial material = BlockMaterial::Plastic;
    Vec2 initVelocity;
    float initAngularVelocity = 0.0f;
    bool canDropSFX = true;

    void Reflect(FieldVisitor& visitor) override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    Rigidbody2D* GetRigidbody() const { return rb2d.Get(); }
    void SetRigidbody(Rigidbody2D* body) { rb2d = body; }
    float Mass() const;
    // The block's colour: the level's mode colour for Default, else its own type's.
    Color ThemeColor() const;

    // Removes the block 0.1 s from now, with its destroy effect and sound.
    void Destroy();
    void DelayDestroy();
    void Deactive();
    void Active();
    void DelayDeactive(float delay);
    void Watered();
    void ExitWater();
    void Wake();
    void DropTimerReset() { canDropSFX = true; }
    // Gives a rewind snapshot's copy the motion the live block has now.
    void TakeMotionOf(const Block& live);

    static Vec2 GravityOf(GravityType type);
    // Which of `count` contact points raise dust: both of two, the one of one, and the first, middle and last
    // of more than five.
    static std::vector<int> DustPoints(int count);

private:
    Routine DestroyLater();
    Routine DeactivateLater(float delay);
    Routine ReopenImpactGate();
    Routine WakeWhenTimeRuns();

    float timer_ = 0.0f;
};
