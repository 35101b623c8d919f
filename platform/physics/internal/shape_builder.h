#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "platform/core/affine2.h"
#include "platform/physics/collider_shape.h"
#include "platform/scene/field_visitor.h"

class Collider2D;

// Turns a collider's pieces into Box2D fixtures on a body. Every piece is checked first, because Box2D
// quietly replaces a concave polygon by its hull and a degenerate one by a 2 m box. A piece is left out when,
// after placing it in the body:
//   - a coordinate is not finite;
//   - a polygon, once points closer than WELD_DISTANCE are merged and points within that distance of the line
//     through their neighbours are dropped, has fewer than 3 or more than 8 points, is not convex and
//     counter-clockwise, or is thinner than MIN_THICKNESS;
//   - a circle's radius is below MIN_RADIUS, or a segment is shorter than MIN_EDGE_LENGTH.
class ShapeBuilder {
public:
    // Box2D merges polygon points closer than this itself; merging first keeps its hull from changing ours.
    static constexpr float WELD_DISTANCE = 0.5f * b2_linearSlop;
    // Thinner pieces jitter and tunnel; slivers left by cuts are dropped instead.
    static constexpr float MIN_THICKNESS = b2_linearSlop;
    static constexpr float MIN_RADIUS = 0.5f * b2_linearSlop;
    static constexpr float MIN_EDGE_LENGTH = b2_linearSlop;

    struct Surface {
        float density = 1.0f;
        float friction = 0.4f;
        float restitution = 0.0f;
        bool isSensor = false;
    };

    // `frame` maps the collider's node space into the body's space (the node's scale included).
    static std::vector<b2Fixture*> CreateFixtures(b2Body& body, const Collider2D& collider,
                                                  const std::vector<ColliderShape>& shapes,
                                                  const Affine2& frame, const Surface& surface);

    // A polygon Box2D takes exactly as given, from a convex counter-clockwise outline in body space; false
    // when the outline fails the checks above.
    static bool MakePolygon(const Path2& outline, float extraRadius, b2PolygonShape& shape);
};
