#pragma once

#include <vector>

#include "platform/geometry/polygon.h"

// Splits a simple polygon into triangles by ear clipping: three indices into polygon.points()
// per triangle, each triangle counter-clockwise. No triangle is flat, so a point on a straight
// stretch of the outline may belong to no triangle; the triangles still cover the area exactly.
// An outline that is not simple still ends in triangles, just not a faithful cover.
std::vector<int> Triangulate(const Polygon& polygon);
