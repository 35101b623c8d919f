/*
 * Turns a node's collider into point loops, looking for a polygon collider first, so a node that
 * carries both kinds is outlined by its polygon alone.
 */
#include "platform/slicer/shape_outline.h"

#include "platform/physics/box_collider2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/scene/node.h"

std::vector<Path2> ShapeOutlines(const Node& node) {
    if (const auto* polygon = node.GetComponent<PolygonCollider2D>()) {
        std::vector<Path2> outlines = polygon->paths();
        for (Path2& outline : outlines) {
            for (Vec2& point : outline) {
                point += polygon->offset();
            }
        }
        return outlines;
    }
    if (const auto* box = node.GetComponent<BoxCollider2D>()) {
        const Vec2 half = box->size() * 0.5f;
        const Vec2 center = box->offset();
        // A size of (2, 4) with offset (1, 0) gives (0, -2), (2, -2), (2, 2), (0, 2).
        return {{center + Vec2{-half.x, -half.y}, center + Vec2{half.x, -half.y},
                 center + Vec2{half.x, half.y}, center + Vec2{-half.x, half.y}}};
    }
    return {};
}
