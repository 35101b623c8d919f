/*
 * Splits an outline into convex pieces by cutting it into triangles and joining them again.
 * Decompose first runs Clean, which fixes the winding and drops useless points, and returns an
 * outline that is already convex and small enough as it is. Otherwise Triangulate clips ears and
 * MergeTriangles joins neighbours while the result stays convex and within the vertex limit.
 * Triangles and pieces hold indices into the cleaned points, so shared edges are found by
 * comparing integers; coordinates are copied out only at the end.
 */
#include "platform/physics/convex_partition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

using Triangle = std::array<size_t, 3>;
using Piece = std::vector<size_t>;

// The turn at b on the way a → b → c: positive when it goes left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // The result grows with both edge lengths: (0,0), (1,0), (1,1) gives 1, and doubling every
    // coordinate gives 4. A tolerance on it therefore has to be scaled.
    return Cross(b - a, c - b);
}

float DistanceToLine(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float length = ab.Length();
    // The cross product is the area of a parallelogram on ab, so dividing by its base leaves the
    // height: a = (0,0), b = (4,0), p = (1,2) gives 8 / 4 = 2. When a and b coincide there is no
    // line, and the distance to the point is used.
    return length > 0.0f ? std::fabs(Cross(ab, p - a)) / length : Distance(p, a);
}

bool AllFinite(const Path2& points) {
    return std::all_of(points.begin(), points.end(),
                       [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// A point is redundant when it repeats its predecessor, lies on the line through its neighbours, or is the
// tip of a spike whose two sides fold onto each other.
bool IsRedundant(Vec2 previous, Vec2 point, Vec2 next, float weld) {
    return Distance(previous, point) < weld || Distance(previous, next) < weld ||
           DistanceToLine(point, previous, next) < weld;
}

Path2 DropRedundantPoints(Path2 points, float weld) {
    bool changed = true;
    // Removing a point gives its neighbours new neighbours, which can make an earlier point
    // redundant, so passes repeat until one removes nothing.
    while (changed && points.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < points.size() && points.size() >= 3;) {
            const size_t count = points.size();
            if (IsRedundant(points[(i + count - 1) % count], points[i], points[(i + 1) % count], weld)) {
                // The index stays put, because the following point has moved into this slot. In
                // (0,0), (1,0), (2,0), (2,2), (0,2) the point (1,0) goes and (2,0) is tested next,
                // now against (0,0).
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
    return points.size() >= 3 ? points : Path2{};
}

// Inside or on the border of the counter-clockwise triangle abc.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

bool IsEar(const Path2& points, const std::vector<size_t>& ring, size_t at, float weld) {
    const size_t count = ring.size();
    const size_t ia = ring[(at + count - 1) % count];
    const size_t ib = ring[at];
    const size_t ic = ring[(at + 1) % count];
    const Vec2 a = points[ia];
    const Vec2 b = points[ib];
    const Vec2 c = points[ic];
    // A corner that is straight or turns right cannot be an ear of a counter-clockwise ring.
    if (Turn(a, b, c) <= 0.0f) {
        return false;
    }
    for (size_t index : ring) {
        if (index == ia || index == ib || index == ic) {
            continue;
        }
        const Vec2 p = points[index];
        // A corner that touches the ear's own corners (a pinch in the outline) does not block it.
        if (Distance(p, a) < weld || Distance(p, b) < weld || Distance(p, c) < weld) {
            continue;
        }
        // A corner inside the triangle or on its border means the cut from a to c could run
        // outside the outline.
        if (InTriangle(p, a, b, c)) {
            return false;
        }
    }
    return true;
}

// Ear clipping. When no ear exists (an outline that crosses itself) the sharpest left turn is cut off anyway,
// so the loop always ends; such triangles may turn out inverted and are dropped later.
std::vector<Triangle> Triangulate(const Path2& points, float weld) {
    std::vector<size_t> ring(points.size());
    std::iota(ring.begin(), ring.end(), size_t{0});
    std::vector<Triangle> triangles;
    // Each round cuts one corner off, so n points give n - 2 triangles. At least three points are
    // required, since the last triangle reads three ring entries unconditionally; Clean guarantees
    // that for Decompose.
    for (size_t count = ring.size(); count > 3; count = ring.size()) {
        // The value count is no valid position and stands for "no ear found".
        size_t ear = count;
        for (size_t at = 0; at < count && ear == count; ++at) {
            if (IsEar(points, ring, at, weld)) {
                ear = at;
            }
        }
        if (ear == count) {
            ear = 0;
            float sharpest = -INFINITY;
            for (size_t at = 0; at < count; ++at) {
                const float turn = Turn(points[ring[(at + count - 1) % count]], points[ring[at]],
                                        points[ring[(at + 1) % count]]);
                if (turn > sharpest) {
                    sharpest = turn;
                    ear = at;
                }
            }
        }
        triangles.push_back({ring[(ear + count - 1) % count], ring[ear], ring[(ear + 1) % count]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

bool IsConvexPiece(const Path2& points, const Piece& piece) {
    const size_t count = piece.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = points[piece[(i + count - 1) % count]];
        const Vec2 b = points[piece[i]];
        const Vec2 c = points[piece[(i + 1) % count]];
        // Straight corners are allowed; the shape builder drops them later.
        if (Turn(a, b, c) < -1e-6f * Distance(a, b) * Distance(b, c)) {
            return false;
        }
    }
    return true;
}

// Joins two pieces along an edge they share when the result stays convex and small enough.
bool TryMerge(const Path2& points, Piece& into, const Piece& other, size_t maxVertices) {
    // The two ends of the shared edge occur in both pieces but only once in the result: two
    // triangles make 3 + 3 - 2 = 4 vertices.
    if (into.size() + other.size() - 2 > maxVertices) {
        return false;
    }
    for (size_t i = 0; i < into.size(); ++i) {
        const size_t from = into[i];
        const size_t to = into[(i + 1) % into.size()];
        for (size_t j = 0; j < other.size(); ++j) {
            // Both pieces run counter-clockwise, so a shared edge appears in opposite directions
            // in them.
            if (other[j] != to || other[(j + 1) % other.size()] != from) {
                continue;
            }
            Piece merged;
            // Starts at `to` and walks all of `into`, ending at `from`; the rest of `other` then
            // leads back to `to`. For {0,1,2} and {0,2,3} the shared edge is 2 to 0, and the
            // result is 0, 1, 2 followed by 3.
            for (size_t k = 1; k <= into.size(); ++k) {
                merged.push_back(into[(i + k) % into.size()]);
            }
            for (size_t k = 2; k < other.size(); ++k) {
                merged.push_back(other[(j + k) % other.size()]);
            }
            if (!IsConvexPiece(points, merged)) {
                return false;
            }
            into = std::move(merged);
            return true;
        }
    }
    return false;
}

std::vector<Piece> MergeTriangles(const Path2& points, const std::vector<Triangle>& triangles,
                                  size_t maxVertices) {
    std::vector<Piece> pieces;
    for (const Triangle& triangle : triangles) {
        // Inverted and flat triangles are dropped here, since merging relies on counter-clockwise
        // pieces.
        if (Turn(points[triangle[0]], points[triangle[1]], points[triangle[2]]) > 0.0f) {
            pieces.push_back({triangle[0], triangle[1], triangle[2]});
        }
    }
    bool merged = true;
    // A piece that has grown may now fit one that was refused before, so passes repeat until
    // nothing merges. Each merge removes a piece, which bounds the loop. The joining is greedy and
    // does not promise the fewest pieces.
    while (merged) {
        merged = false;
        for (size_t i = 0; i < pieces.size(); ++i) {
            for (size_t j = i + 1; j < pieces.size();) {
                if (TryMerge(points, pieces[i], pieces[j], maxVertices)) {
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                } else {
                    ++j;
                }
            }
        }
    }
    return pieces;
}

bool SegmentsTouch(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cross(b - a, c - a);
    const float d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c);
    const float d4 = Cross(d - c, b - c);
    // A true crossing: the ends of each segment lie strictly on opposite sides of the other.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return true;
    }
    // Only a bounding box test, which is enough because it is asked solely about points already
    // found to be on the line.
    const auto onSegment = [](Vec2 p, Vec2 q, Vec2 r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    // Covers touching ends and overlapping collinear segments. For (0,0)-(2,0) and (1,0)-(1,1), d1
    // is 0 and (1,0) lies within the first segment, so they touch. The comparison with zero is
    // exact.
    return (d1 == 0 && onSegment(a, b, c)) || (d2 == 0 && onSegment(a, b, d)) ||
           (d3 == 0 && onSegment(c, d, a)) || (d4 == 0 && onSegment(c, d, b));
}

}  // namespace

std::vector<Path2> ConvexPartition::Decompose(const Path2& outline, size_t maxVertices, float weld) {
    const Path2 points = Clean(outline, weld);
    if (points.empty() || maxVertices < 3) {
        return {};
    }
    if (points.size() <= maxVertices && IsConvex(points)) {
        return {points};
    }
    std::vector<Path2> result;
    for (const Piece& piece : MergeTriangles(points, Triangulate(points, weld), maxVertices)) {
        Path2 convex;
        for (size_t index : piece) {
            convex.push_back(points[index]);
        }
        result.push_back(std::move(convex));
    }
    return result;
}

Path2 ConvexPartition::Clean(const Path2& outline, float weld) {
    if (!AllFinite(outline)) {
        return {};
    }
    Path2 points = DropRedundantPoints(outline, weld);
    const float area = SignedArea(points);
    // Also catches outlines that cross themselves with lobes cancelling out, such as (0,0), (1,1),
    // (1,0), (0,1).
    if (area == 0.0f) {
        return {};
    }
    if (area < 0.0f) {
        std::reverse(points.begin(), points.end());
    }
    return points;
}

float ConvexPartition::SignedArea(const Path2& outline) {
    float twice = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        // The shoelace sum, with the last point wrapping to the first. The unit square from (0,0),
        // counter-clockwise, adds 0 + 1 + 1 + 0 = 2, hence area 1.
        twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return twice * 0.5f;
}

bool ConvexPartition::IsConvex(const Path2& outline) {
    const size_t count = outline.size();
    if (count < 3) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        // Stricter than IsConvexPiece: a straight corner fails here.
        if (Turn(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]) <= 0.0f) {
            return false;
        }
    }
    return true;
}

float ConvexPartition::Width(const Path2& convex) {
    float width = INFINITY;
    for (size_t i = 0; i < convex.size(); ++i) {
        const Vec2 a = convex[i];
        const Vec2 edge = convex[(i + 1) % convex.size()] - a;
        const float length = edge.Length();
        if (length == 0.0f) {
            return 0.0f;
        }
        float farthest = 0.0f;
        for (Vec2 p : convex) {
            // Inner points lie left of each edge, giving positive distances. The farthest one is
            // the extent across that edge, and the smallest extent is the width: a 4 by 1
            // rectangle yields 1, 4, 1, 4 and so 1. A clockwise outline would give 0.
            farthest = std::max(farthest, Cross(edge, p - a) / length);
        }
        width = std::min(width, farthest);
    }
    return convex.empty() ? 0.0f : width;
}

bool ConvexPartition::IsSimple(const Path2& outline) {
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = i + 1; j < count; ++j) {
            // Neighbouring edges share a corner and would always count as touching; the first and
            // last edge are neighbours as well.
            const bool neighbours = j == i + 1 || (i == 0 && j == count - 1);
            if (neighbours) {
                continue;
            }
            if (SegmentsTouch(outline[i], outline[(i + 1) % count], outline[j], outline[(j + 1) % count])) {
                return false;
            }
        }
    }
    return true;
}
