/*
 * Returns the tag by reference, with a static string standing in when node is null.
 */
#include "platform/physics/collision2d.h"

#include "platform/scene/node.h"

const std::string& Collision2D::tag() const {
    static const std::string none;
    return node != nullptr ? node->tag : none;
}
