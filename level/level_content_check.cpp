/*
 * Walks a loaded level tree depth first, counting rigid bodies and collecting a message for each
 * cuttable block whose collider the slicer cannot cut. A single Walk carries both results through
 * the recursion, and the body count is compared with the limit once the whole tree is seen. Block
 * messages therefore come before the body message.
 */
#include "level/level_content_check.h"

#include "level/objects/block.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/edge_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene/node.h"

namespace {

struct Walk {
    size_t bodies = 0;
    std::vector<std::string> problems;
};

// The collider kind the slicer cannot cut, when the node has one.
const char* UncuttableCollider(const Node& node) {
    if (node.GetComponent<CircleCollider2D>() != nullptr) {
        return "CircleCollider2D";
    }
    if (node.GetComponent<EdgeCollider2D>() != nullptr) {
        return "EdgeCollider2D";
    }
    return nullptr;
}

void Visit(const Node& node, const std::string& path, Walk& walk) {
    if (node.GetComponent<Rigidbody2D>() != nullptr) {
        ++walk.bodies;
    }
    const Block* block = node.GetComponent<Block>();
    // The collider alone is no problem: a circle on a block with isCutable off, or on a node
    // without a Block, passes.
    if (const char* collider = UncuttableCollider(node); block != nullptr && block->isCutable && collider) {
        walk.problems.push_back(
            path + ": Block.isCutable: only box and polygon colliders can be cut, not this block's " +
            collider + "; give it a BoxCollider2D or PolygonCollider2D, or set isCutable to false");
    }
    for (size_t i = 0; i < node.childCount(); ++i) {
        const Node& child = *node.GetChild(i);
        Visit(child, path + "/" + child.name, walk);
    }
}

}  // namespace

std::vector<std::string> LevelContentCheck::Problems(const Node& root) {
    Walk walk;
    Visit(root, root.name, walk);
    // Exactly 300 bodies still pass; 301 add a message.
    if (walk.bodies > MAX_BODIES) {
        walk.problems.push_back(root.name + ": " + std::to_string(walk.bodies) +
                                " bodies (Rigidbody2D), more than " + std::to_string(MAX_BODIES) +
                                " in one level");
    }
    return walk.problems;
}
