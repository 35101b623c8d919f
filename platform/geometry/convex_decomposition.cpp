#include "platform/geometry/convex_decomposition.h"

#include <algorithm>

#include "platform/geometry/triangulation.h"

namespace {

using Part = std::vector<int>;

// An edge shared by two triangles of the triangulation: `left` runs a -> b, `right` b -> a.
struct Diagonal {
    int a = 0;
    int b = 0;
    size_t left = 0;
    size_t right = 0;
    float length = 0.0f;
};

std::vector<Diagonal> FindDiagonals(const std::vector<Part>& triangles, const std::vector<Vec2>& points) {
    std::vector<Diagonal> diagonals;
    for (size_t t = 0; t < triangles.size(); ++t) {
        for (size_t u = t + 1; u < triangles.size(); ++u) {
            for (int e = 0; e < 3; ++e) {
                const int a = triangles[t][e];
                const int b = triangles[t][(e + 1) % 3];
                for (int f = 0; f < 3; ++f) {
                    if (triangles[u][f] == b && triangles[u][(f + 1) % 3] == a) {
                        diagonals.push_back({a, b, t, u, Distance(points[a], points[b])});
                    }
                }
            }
        }
    }
    return diagonals;
}

// `part` turned so that it starts at `first`.
Part StartingAt(const Part& part, int first) {
    Part turned(part);
    std::rotate(turned.begin(), std::find(turned.begin(), turned.end(), first), turned.end());
    return turned;
}

// The union of the part on the a -> b side of a diagonal and the one on the b -> a side.
Part Merge(const Part& left, const Part& right, int a, int b) {
    Part merged = StartingAt(left, b);
    const Part other = StartingAt(right, a);
    merged.insert(merged.end(), other.begin() + 1, other.end() - 1);
    return merged;
}

std::vector<Vec2> PointsOf(const Part& part, const std::vector<Vec2>& points) {
    std::vector<Vec2> corners;
    corners.reserve(part.size());
    for (int index : part) {
        corners.push_back(points[static_cast<size_t>(index)]);
    }
    return corners;
}

// Whether every corner turns left and stands at least `depth` out of the line through its
// neighbours.
bool IsClearlyConvex(const std::vector<Vec2>& corners, float depth) {
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 previous = corners[(i + count - 1) % count];
        const Vec2 next = corners[(i + 1) % count];
        if (Polygon::Turn(previous, corners[i], next) <
            static_cast<double>(depth) * Distance(previous, next)) {
            return false;
        }
    }
    return count >= 3;
}

}  // namespace

ConvexDecomposition::ConvexDecomposition(ConvexPartLimits limits) : limits_(limits) {}

std::vector<Polygon> ConvexDecomposition::Decompose(const Polygon& polygon) const {
    const Polygon outline = polygon.Cleaned(limits_.weldDistance, limits_.minCornerDepth);
    if (outline.size() < 3) {
        return {};
    }
    if (outline.size() <= static_cast<size_t>(limits_.maxVertices) && IsValidPart(outline)) {
        return {outline};
    }
    const std::vector<Vec2>& points = outline.points();
    const std::vector<int> corners = Triangulate(outline);
    std::vector<Part> parts;
    for (size_t i = 0; i < corners.size(); i += 3) {
        parts.push_back({corners[i], corners[i + 1], corners[i + 2]});
    }
    std::vector<Diagonal> diagonals = FindDiagonals(parts, points);
    // Long diagonals first: removing them leaves the short ones, which bound compact parts.
    std::stable_sort(diagonals.begin(), diagonals.end(),
                     [](const Diagonal& l, const Diagonal& r) { return l.length > r.length; });
    std::vector<size_t> owner(parts.size());
    for (size_t i = 0; i < owner.size(); ++i) {
        owner[i] = i;
    }
    // One pass is enough: merging only widens the corners at a diagonal's ends and adds
    // corners, so a merge refused once stays refused.
    for (const Diagonal& diagonal : diagonals) {
        const size_t left = owner[diagonal.left];
        const size_t right = owner[diagonal.right];
        if (left == right) {
            continue;
        }
        Part merged = Merge(parts[left], parts[right], diagonal.a, diagonal.b);
        if (merged.size() > static_cast<size_t>(limits_.maxVertices) ||
            !IsClearlyConvex(PointsOf(merged, points), limits_.minCornerDepth)) {
            continue;
        }
        parts[left] = std::move(merged);
        parts[right].clear();
        std::replace(owner.begin(), owner.end(), right, left);
    }
    std::vector<Polygon> result;
    for (const Part& part : parts) {
        if (part.empty()) {
            continue;
        }
        Polygon convex(PointsOf(part, points));
        if (IsValidPart(convex)) {
            result.push_back(std::move(convex));
        }
    }
    return result;
}

bool ConvexDecomposition::IsValidPart(const Polygon& part) const {
    if (part.size() < 3 || part.size() > static_cast<size_t>(limits_.maxVertices) ||
        !IsClearlyConvex(part.points(), limits_.minCornerDepth) || part.Area() < limits_.minArea) {
        return false;
    }
    for (size_t i = 0; i < part.size(); ++i) {
        for (size_t j = i + 1; j < part.size(); ++j) {
            if (Distance(part[i], part[j]) < limits_.weldDistance) {
                return false;
            }
        }
    }
    return true;
}
