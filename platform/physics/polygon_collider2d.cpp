/*
 * Turns freely drawn outlines into convex polygon pieces that Box2D can take. The paths are the
 * source; the pieces derived from them are cached in node units without the offset and made only
 * when AppendShapes needs them. Every change of the paths must clear piecesReady_, which the
 * setters do through PathsChanged, and that also rebuilds the shapes. Validate reports bad paths
 * but changes nothing, so AppendShapes has its own way of passing over unusable ones.
 */
#include "platform/physics/polygon_collider2d.h"

#include "platform/physics/physics_limits.h"

#include <box2d/b2_settings.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/geometry/convex_decomposition.h"

namespace {

// Splitting happens in the node's own units, before scaling; only points that practically coincide merge
// here, and the pieces are checked again at their final size.
constexpr float LOCAL_WELD = 1e-6f;

std::string PathField(size_t index) {
    return "paths[" + std::to_string(index) + "]";
}

bool IsFinite(const Path2& path) {
    return std::all_of(path.begin(), path.end(),
                       [](Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); });
}

// The outline cleaned of repeated and straight points; empty when it cannot be a shape at all.
Polygon Cleaned(const Path2& path) {
    return IsFinite(path) ? Polygon(path).Cleaned(LOCAL_WELD, LOCAL_WELD) : Polygon(Path2{});
}

const ConvexDecomposition& LocalSplitter() {
    // Built once on first use and shared by all polygon colliders. The vertex limit is Box2D's
    // own, because ShapeBuilder leaves out polygons with more points.
    static const ConvexDecomposition splitter(
        ConvexPartLimits{b2_maxPolygonVertices, LOCAL_WELD, LOCAL_WELD * LOCAL_WELD, LOCAL_WELD});
    return splitter;
}

}  // namespace

PolygonCollider2D::PolygonCollider2D(const PolygonCollider2D& other)
    : ComponentBase<PolygonCollider2D, Collider2D>(other), paths_(other.paths_) {}

void PolygonCollider2D::Reflect(FieldVisitor& visitor) {
    Collider2D::Reflect(visitor);
    visitor.Field("paths", paths_);
    // The visitor may have written new paths, so the cache is dropped on every visit; after a mere
    // read this costs one more split.
    piecesReady_ = false;
}

std::vector<FieldProblem> PolygonCollider2D::Validate() const {
    std::vector<FieldProblem> problems = Collider2D::Validate();
    for (size_t i = 0; i < paths_.size(); ++i) {
        const Polygon cleaned = Cleaned(paths_[i]);
        // Tested first, so each path gets at most one message. NaN fails every comparison in
        // WithinReach and is reported here as well. The points (0, 0), (1, 0), (2, 0) pass, lose
        // the middle one in cleaning and fail the next test.
        if (!std::all_of(paths_[i].begin(), paths_[i].end(), PhysicsLimits::WithinReach)) {
            problems.push_back(
                {PathField(i),
                 "must lie within " + PhysicsLimits::Text(PhysicsLimits::MAX_REACH) + " m of the node"});
        } else if (cleaned.size() < 3 || cleaned.Area() <= 0.0f) {
            problems.push_back({PathField(i), "needs three points that enclose an area"});
        } else if (!cleaned.IsSimple()) {
            problems.push_back({PathField(i), "crosses itself"});
        }
    }
    return problems;
}

void PolygonCollider2D::AppendShapes(std::vector<ColliderShape>& shapes) const {
    if (!piecesReady_) {
        pieces_.clear();
        // Each path is split on its own, so a path inside another adds a second solid area and
        // does not cut a hole.
        for (const Path2& path : paths_) {
            const Polygon cleaned = Cleaned(path);
            if (cleaned.size() < 3) {
                continue;
            }
            for (const Polygon& piece : LocalSplitter().Decompose(cleaned)) {
                pieces_.push_back(piece.points());
            }
        }
        // Set even when no piece came out, so hopeless paths are not split again until they
        // change.
        piecesReady_ = true;
    }
    for (const Path2& piece : pieces_) {
        ColliderShape shape{
            .kind = ColliderShape::Kind::Polygon, .points = piece, .center = {}, .radius = 0.0f};
        // The offset goes into the copy only, so a new offset does not require a new split.
        for (Vec2& point : shape.points) {
            point += offset();
        }
        shapes.push_back(std::move(shape));
    }
}

const Path2& PolygonCollider2D::GetPath(int index) const {
    // Gives an index out of range something lasting to refer to. A reference to a real path is
    // good only until the paths change.
    static const Path2 none;
    return index >= 0 && static_cast<size_t>(index) < paths_.size() ? paths_[static_cast<size_t>(index)]
                                                                    : none;
}

void PolygonCollider2D::SetPath(int index, Path2 path) {
    if (index < 0) {
        return;
    }
    if (static_cast<size_t>(index) >= paths_.size()) {
        // The gap is filled with empty paths, which yield no pieces: with two paths, index 4 makes
        // five, and paths 2 and 3 are empty.
        paths_.resize(static_cast<size_t>(index) + 1);
    }
    paths_[static_cast<size_t>(index)] = std::move(path);
    PathsChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
    // A negative count clears all paths, a smaller one drops the last, and a larger one adds empty
    // paths.
    paths_.resize(static_cast<size_t>(std::max(count, 0)));
    PathsChanged();
}

void PolygonCollider2D::SetPaths(std::vector<Path2> paths) {
    paths_ = std::move(paths);
    PathsChanged();
}

void PolygonCollider2D::PathsChanged() {
    // The flag has to fall before the rebuild, or AppendShapes would hand out the pieces of the
    // old paths.
    piecesReady_ = false;
    RebuildShapes();
}
