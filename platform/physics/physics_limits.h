#pragma once

#include <cstdio>
#include <string>

#include "platform/core/vec2.h"

// The ranges a data file may give the physics. Box2D keeps its asserts, and a shape far from its body
// compared with its own size loses its rotational inertia to rounding, which aborts the whole program; the
// play field is about ten metres across, so these leave every sensible level a wide margin.
struct PhysicsLimits {
    // How far a collider's offset, points and outlines may reach from their node, in metres on each axis.
    static constexpr float MAX_REACH = 100.0f;
    // The largest box side, circle radius or edge rounding, in metres.
    static constexpr float MAX_SIZE = 100.0f;
    // The largest body mass in kilograms and collider density in kilograms per square metre.
    static constexpr float MAX_MASS = 1.0e6f;
    static constexpr float MAX_DENSITY = 1.0e6f;

    // A limit as a message shows it: "100", "1000000".
    static std::string Text(float limit) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(limit));
        return text;
    }

    static bool WithinReach(Vec2 point) {
        return point.x >= -MAX_REACH && point.x <= MAX_REACH && point.y >= -MAX_REACH && point.y <= MAX_REACH;
    }
};
