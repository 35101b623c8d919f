/*
 * Reduces level nodes to a list of boxes, one for each object that owns colliders within a part,
 * and compares two such lists. Each enabled collider is traced up to its owner, and its shapes
 * widen the owner's box in world space. Comparison pairs boxes by kind, colour, centre and size,
 * in any order, either as they stand or mirrored left to right.
 */
#include "tools/level_layout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "level/objects/block.h"
#include "level/objects/dead_zone.h"
#include "level/objects/deliver_zone.h"
#include "level/objects/ground.h"
#include "level/objects/star.h"
#include "level/objects/star_box.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collider_shape.h"
#include "platform/scene/node.h"

namespace {

struct Owner {
    const Node* node = nullptr;
    const char* kind = "Collider";
    int colour = 0;
};

// Writes `owner` only on success, so a failed try leaves the caller's fallback as it was.
template <class T>
bool OwnedBy(const Node& node, const char* kind, Owner& owner) {
    if (const T* object = node.GetComponent<T>()) {
        owner = {&node, kind, static_cast<int>(object->type)};
        return true;
    }
    return false;
}

// The level object a collider belongs to: the nearest node at or above it that is one, or the collider's own
// node for a bare wall.
Owner OwnerOf(const Node& colliderNode) {
    Owner owner{&colliderNode};
    for (const Node* node = &colliderNode; node != nullptr; node = node->parent()) {
        // This has to come before the Block test below, which would also accept an uncuttable
        // block and call it "Block".
        if (const Block* block = node->GetComponent<Block>(); block != nullptr && !block->isCutable) {
            return {node, "Stone", static_cast<int>(block->type)};
        }
        if (OwnedBy<Block>(*node, "Block", owner) || OwnedBy<Star>(*node, "Star", owner) ||
            OwnedBy<StarBox>(*node, "StarBox", owner) || OwnedBy<DeliverZone>(*node, "DeliverZone", owner) ||
            OwnedBy<DeadZone>(*node, "DeadZone", owner)) {
            return owner;
        }
        if (node->GetComponent<Ground>() != nullptr) {
            return {node, "Ground", 0};
        }
    }
    return owner;
}

// Grows the box to hold a square of half-width `radius` around the point. On a fresh, inverted
// box, point (2, 1) with radius 0.5 gives (1.5, 0.5) to (2.5, 1.5).
void Include(LayoutItem& item, Vec2 point, float radius) {
    item.min = {std::min(item.min.x, point.x - radius), std::min(item.min.y, point.y - radius)};
    item.max = {std::max(item.max.x, point.x + radius), std::max(item.max.y, point.y + radius)};
}

bool Near(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= LevelLayout::SAME_PLACE_TOLERANCE &&
           std::abs(a.y - b.y) <= LevelLayout::SAME_PLACE_TOLERANCE;
}

}  // namespace

LevelLayout LevelLayout::Of(const std::vector<const Node*>& parts) {
    LevelLayout layout;
    for (const Node* part : parts) {
        if (part != nullptr) {
            layout.Add(*part);
        }
    }
    // An item whose colliders gave no shapes still has its inverted starting box, with min above
    // max, and is dropped.
    std::erase_if(layout.items_, [](const LayoutItem& item) { return item.min.x > item.max.x; });
    return layout;
}

void LevelLayout::Add(const Node& part) {
    std::map<const Node*, size_t> itemOf;
    for (const Collider2D* collider : part.GetComponentsInChildren<Collider2D>()) {
        if (!collider->enabled()) {
            continue;
        }
        const Owner owner = OwnerOf(collider->node());
        // The size taken before the push is the index the new item will get. The map lasts for one
        // call, so colliders share an item only within the same part.
        auto [found, added] = itemOf.try_emplace(owner.node, items_.size());
        if (added) {
            items_.push_back(
                {owner.kind, owner.colour, owner.node->name, {INFINITY, INFINITY}, {-INFINITY, -INFINITY}});
        }
        LayoutItem& item = items_[found->second];
        const Affine2 world = collider->node().transform().WorldMatrix();
        // The larger axis scale is used for the radius, so the box still covers the shape under
        // uneven scaling: scales 2 and 3 turn radius 0.5 into 1.5.
        const float scale = std::max(std::abs(world.Scale().x), std::abs(world.Scale().y));
        std::vector<ColliderShape> shapes;
        collider->AppendShapes(shapes);
        for (const ColliderShape& shape : shapes) {
            if (shape.kind == ColliderShape::Kind::Circle) {
                Include(item, world.Apply(shape.center), shape.radius * scale);
            }
            for (const Vec2 point : shape.points) {
                Include(item, world.Apply(point), shape.radius * scale);
            }
        }
    }
}

bool LevelLayout::SameAs(const LevelLayout& other) const {
    // Equal counts plus a partner of its own for each item here mean that nothing in `other` is
    // left over.
    return items_.size() == other.items_.size() && (Matches(other, false) || Matches(other, true));
}

bool LevelLayout::Matches(const LevelLayout& other, bool mirrored) const {
    std::vector<bool> taken(other.items_.size(), false);
    for (const LayoutItem& item : items_) {
        // Mirroring is about x = 0: a centre at (3, 1) looks for a partner at (-3, 1). Sizes stay
        // the same under it.
        const Vec2 centre = mirrored ? Vec2{-item.Centre().x, item.Centre().y} : item.Centre();
        bool matched = false;
        for (size_t i = 0; i < other.items_.size() && !matched; ++i) {
            const LayoutItem& partner = other.items_[i];
            if (!taken[i] && partner.kind == item.kind && partner.colour == item.colour &&
                Near(partner.Centre(), centre) && Near(partner.Size(), item.Size())) {
                // A partner is used up once matched, so two identical items need two counterparts.
                taken[i] = matched = true;
            }
        }
        if (!matched) {
            return false;
        }
    }
    return true;
}
