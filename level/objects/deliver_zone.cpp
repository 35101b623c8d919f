/*
 * Keeps the goal zone's animation state for its renderer. SetUp has to come first, since Update
 * does nothing until isActive is set; Check then remembers the box that came in, and Update pulses
 * or returns to rest depending on that box. Scroll speed, line width and icon scale carry over
 * between updates, which lets Rest change them gradually.
 */
#include "level/objects/deliver_zone.h"

#include <cmath>

#include "level/level_map.h"
#include "level/objects/star_box.h"
#include "level/objects/theme_color.h"
#include "platform/core/lerp.h"
#include "platform/log/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {
// The icon is drawn a little darker than the outline.
constexpr float ICON_SHADE = 0.15f;
}  // namespace

void DeliverZone::Reflect(FieldVisitor& visitor) {
    visitor.Enum("type", type, BLOCK_TYPE_NAMES);
    visitor.Field("bc", bc);
    visitor.Field("starBox", starBox);
    visitor.Field("icon", icon);
    visitor.Field("lineStartWidth", lineStartWidth);
    visitor.Field("lineEndWidth", lineEndWidth);
}

void DeliverZone::SetUp(LevelMap& levelMap) {
    isActive = true;
    if (!bc) {
        bc = node().GetComponentInChildren<BoxCollider2D>(true);
    }
    if (BoxCollider2D* trigger = bc.Get()) {
        trigger->SetIsTrigger(true);
    } else {
        Log::Current().Error("Goal zone '" + node().name + "' has no box to catch star boxes");
    }
    if (levelMap.levelData != nullptr) {
        iconIndex = GoalIcon::Of(levelMap.levelData->level);
    }
    // The width at set-up becomes the resting width, so Rest can find its way back after Check has
    // widened the line.
    width = lineStartWidth;
    const Color c = ThemeColorOf(type, &levelMap);
    lineColor = {c.r, c.g, c.b, 1.0f};
    iconColor = {c.r - ICON_SHADE, c.g - ICON_SHADE, c.b - ICON_SHADE, 1.0f};
    icon = node().FindChild("Icon");
    if (icon) {
        defaultScale = scaleTemp = icon->transform().localScale();
    }
}

void DeliverZone::Check(StarBox& box) {
    starBox = &box;
    lineStartWidth = lineEndWidth = lineEndWidth * ARRIVAL_WIDTH;
}

void DeliverZone::Update() {
    if (!isActive) {
        return;
    }
    const StarBox* box = starBox.Get();
    if (box == nullptr || box->isDestroyed) {
        Rest();
    } else {
        Pulse();
    }
    textureOffset = {static_cast<float>(scene().clock().time()) * scrollSpeed, 0.0f};
}

void DeliverZone::Rest() {
    starBox = {};
    // Each call closes 6% of the remaining gap: from 0.3 towards -0.2, the first step gives 0.27.
    scrollSpeed = Lerp(scrollSpeed, IDLE_SCROLL, EASE);
    lineStartWidth = lineEndWidth = Lerp(lineStartWidth, width, EASE);
    scaleTemp = Lerp(scaleTemp, defaultScale, EASE);
    SetIconScale(scaleTemp);
}

void DeliverZone::Pulse() {
    scrollSpeed = PULSE_SCROLL;
    // The sine moves the scale by up to a sixth either way around the resting x scale. PULSE_STEP
    // is a tenth of pi, so one breath takes 20 updates.
    const float breath = defaultScale.x + std::sin(angle) / 6.0f;
    scaleTemp = {breath, breath};
    SetIconScale(scaleTemp);
    angle += PULSE_STEP;
}

void DeliverZone::SetIconScale(Vec2 scale) {
    if (Node* holder = icon.Get()) {
        holder->transform().SetLocalScale(scale);
    }
}
