/*
 * Compares the type of an entering block or star box with the zone's own and, on a match, asks
 * that object to destroy itself.
 */
#include "level/objects/dead_zone.h"

#include "level/level_map.h"
#include "level/objects/block.h"
#include "level/objects/star_box.h"
#include "level/objects/theme_color.h"
#include "platform/physics/collider2d.h"
#include "platform/scene/node.h"

void DeadZone::Reflect(FieldVisitor& visitor) {
    visitor.Enum("type", type, BLOCK_TYPE_NAMES);
}

void DeadZone::Start() {
    mainColor = ThemeColorOf(type, node().GetComponentInParent<LevelMap>());
}

void DeadZone::OnTriggerEnter2D(Collider2D& other) {
    const Node& entering = other.node();
    if (entering.tag == "Block") {
        // The collider may sit on a child node, so the block is searched for upwards; if none is
        // found, nothing happens.
        if (Block* block = entering.GetComponentInParent<Block>(); block != nullptr && block->type == type) {
            block->Destroy();
        }
    } else if (entering.tag == "StarBox") {
        if (StarBox* box = entering.GetComponentInParent<StarBox>(); box != nullptr && box->type == type) {
            box->Destroy();
        }
    }
}
