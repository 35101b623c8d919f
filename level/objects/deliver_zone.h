#pragma once

#include "base/block_type.h"
#include "base/goal_icon.h"
#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/physics/box_collider2d.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class LevelMap;
class Node;
class StarBox;

// The goal zone where a star box of its colour must come to rest. Its outline scrolls backward while it
// waits; once a box of its colour has entered, the outline scrolls forward and the icon breathes until
// that box has popped (also when the box has left again).
class DeliverZone : public ComponentBase<DeliverZone> {
public:
    static constexpr float IDLE_SCROLL = -0.2f;
    static constexpr float PULSE_SCROLL = 0.3f;
    // Share of the way back to rest the outline and the icon take each frame.
    static constexpr float EASE = 0.06f;
    static constexpr float ARRIVAL_WIDTH = 1.125f;
    static constexpr float PULSE_STEP = 0.31415927f;

    BlockType type = BlockType::Default;
    Ref<BoxCollider2D> bc;
    Ref<StarBox> starBox;
    Ref<Node> icon;
    float width = 0.0f;
    bool isActive = false;
    Vec2 scaleTemp{1.0f, 1.0f};
    Vec2 defaultScale;
    float scrollSpeed = IDLE_SCROLL;
    float angle = 0.0f;

    // The outline line and the icon picture until the renderer draws them.
    float lineStartWidth = 0.1f;
    float lineEndWidth = 0.1f;
    Color lineColor;
    Vec2 textureOffset;
    int iconIndex = GoalIcon::NONE;
    Color iconColor;

    void Reflect(FieldVisitor& visitor) override;
    void Update() override;

    // Makes the zone ready for the level: its trigger, its icon and its colours.
    void SetUp(LevelMap& levelMap);
    // A star box of the zone's colour has entered.
    void Check(StarBox& box);

private:
    void Rest();
    void Pulse();
    void SetIconScale(Vec2 scale);
};
