#pragma once

#include <vector>

#include "platform/scene/field_visitor.h"

class Node;

// The outlines a renderer draws for a node, in the node's own space: a cut piece's (or the ground's)
// mesh outline when it has a PieceMesh, else its collision shape's (ShapeOutlines), with a circle
// collider as a many-sided polygon. Empty for a node without any of these.
std::vector<Path2> DrawnOutlines(const Node& node);
