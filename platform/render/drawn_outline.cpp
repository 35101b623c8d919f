/*
 * Finds the outline to draw for a node by trying sources in order and stopping at the first that
 * yields one: mesh vertices, then shape outlines, then a circle turned into a polygon.
 */
#include "platform/render/drawn_outline.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/circle_collider2d.h"
#include "platform/scene/node.h"
#include "platform/slicer/piece_mesh.h"
#include "platform/slicer/shape_outline.h"

namespace {

constexpr int CIRCLE_SIDES = 40;
constexpr float TWO_PI = 6.28318530718f;

// Runs counter-clockwise from angle 0 without repeating the first point, so whoever draws it must
// close the path. Steps are 9 degrees: with radius 2 and no offset, point 10 is (0, 2).
Path2 CircleOutline(const CircleCollider2D& circle) {
    Path2 outline;
    outline.reserve(CIRCLE_SIDES);
    for (int i = 0; i < CIRCLE_SIDES; ++i) {
        const float angle = TWO_PI * static_cast<float>(i) / CIRCLE_SIDES;
        outline.push_back(circle.offset() + Vec2{std::cos(angle), std::sin(angle)} * circle.radius());
    }
    return outline;
}

}  // namespace

std::vector<Path2> DrawnOutlines(const Node& node) {
    if (const auto* piece = node.GetComponent<PieceMesh>();
        piece != nullptr && !piece->mesh.vertices.empty()) {
        // A mesh made from a polygon keeps the polygon's points in order around it.
        return {piece->mesh.vertices};
    }
    std::vector<Path2> outlines = ShapeOutlines(node);
    if (!outlines.empty()) {
        return outlines;
    }
    if (const auto* circle = node.GetComponent<CircleCollider2D>()) {
        outlines.push_back(CircleOutline(*circle));
    }
    return outlines;
}
