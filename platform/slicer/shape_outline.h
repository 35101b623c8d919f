#pragma once

#include <vector>

#include "platform/scene/field_visitor.h"

class Node;

// The outlines of a node's collision shape in the node's own space: every path of a polygon collider,
// or the four corners of a box collider, offsets included. Empty for a node without such a shape.
std::vector<Path2> ShapeOutlines(const Node& node);
