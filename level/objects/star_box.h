#pragma once

#include <string>

#include "base/block_type.h"
#include "base/goal_icon.h"
#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class LevelMap;
class Node;

// A box of the box modes, coloured like the blocks. It is delivered when it stays in a goal zone of its
// colour, or in a laser beam, long enough: then it pops and the level's rule counts it. A rescue box
// carries a stick figure (child 2) instead of an icon and sets it free when it pops.
//
// Children: 0 the box picture, 1 the icon, 2 the figure of a rescue box, whose child 1 is its sign.
class StarBox : public ComponentBase<StarBox> {
public:
    // Seconds a box must stay to be delivered, and how soon it pops once it rests.
    static constexpr float DELIVERY_TIME = 1.0f;
    static constexpr float AT_REST_DELIVERY = 0.15f;
    static constexpr float REST_SPEED = 0.2f;
    // A beam has to touch the box again within this time to keep it counting down.
    static constexpr float LASER_HOLD = 0.1f;

    Ref<Rigidbody2D> body;
    BlockType type = BlockType::Default;
    Ref<LevelMap> selectedLevelMap;
    BlockMaterial mat = BlockMaterial::Plastic;
    Vec2 initVelocity;
    float initAngularVelocity = 0.0f;
    bool isRescue = false;
    float timer = 0.0f;
    float laserTimer = 0.0f;
    bool isStay = false;
    bool isDestroyed = false;
    bool isHittedByLaser = false;

    // Drawing state until the renderer takes it: the tints of the box and icon pictures, the goal icon,
    // the last animation trigger, the "Stay" animation flag and the animation the freed figure plays.
    Color boxColor;
    Color iconColor;
    int iconIndex = GoalIcon::NONE;
    std::string animationTrigger;
    bool stayAnimation = false;
    std::string figureAnimation;

    void Reflect(FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    // Colours the box for the level that holds it.
    virtual void SetUp(LevelMap& levelMap);
    // Delivered: reported once to the level's rule.
    virtual void Pop();

    void Wake();
    // Blown up by a hazard zone 0.1 s from now; the rule hears nothing of it.
    void Destroy();
    void DelayDestroy();
    // A laser beam touches the box this frame.
    void HitByLaser();
    void ExitLaser();
    void Watered();
    void ExitWater();
    // Gives a rewind snapshot's copy the motion the live box has now.
    void TakeMotionOf(const StarBox& live);
    Color ThemeColor() const;

protected:
    void ReportPop();

private:
    Node* Part(size_t child) const;
    // The goal icon's picture; empty without one.
    std::string IconSprite() const;
    float Speed() const;
    void CountDown(float seconds);
    void FreeFigure();
    Routine WakeWhenTimeRuns();
    Routine ShowSign();
    Routine AppearAfterPause();
    Routine AppearGrowing(bool withLightning);
    Routine SettleThenBuzz();
    Routine DestroyLater();
};
