#include "platform/physics/polygon_collider2d.h"

#include <box2d/b2_settings.h>

#include <algorithm>
#include <string>

#include "platform/physics/convex_partition.h"

namespace {

// Splitting happens in the node's own units, before scaling; only points that practically coincide merge
// here, and the pieces are checked again at their final size.
constexpr float LOCAL_WELD = 1e-6f;

std::string PathField(size_t index) {
    return "paths[" + std::to_string(index) + "]";
}

}  // namespace

PolygonCollider2D::PolygonCollider2D(const PolygonCollider2D& other)
    : ComponentBase<PolygonCollider2D, Collider2D>(other), paths_(other.paths_) {}

void PolygonCollider2D::Reflect(FieldVisitor& visitor) {
    Collider2D::Reflect(visitor);
    visitor.Field("paths", paths_);
    piecesReady_ = false;
}

std::vector<FieldProblem> PolygonCollider2D::Validate() const {
    std::vector<FieldProblem> problems = Collider2D::Validate();
    for (size_t i = 0; i < paths_.size(); ++i) {
        const Path2 cleaned = ConvexPartition::Clean(paths_[i], LOCAL_WELD);
        if (cleaned.size() < 3) {
            problems.push_back({PathField(i), "needs three points that enclose an area"});
        } else if (!ConvexPartition::IsSimple(cleaned)) {
            problems.push_back({PathField(i), "crosses itself"});
        }
    }
    return problems;
}

void PolygonCollider2D::AppendShapes(std::vector<ColliderShape>& shapes) const {
    if (!piecesReady_) {
        pieces_.clear();
        for (const Path2& path : paths_) {
            for (Path2& piece : ConvexPartition::Decompose(path, b2_maxPolygonVertices, LOCAL_WELD)) {
                pieces_.push_back(std::move(piece));
            }
        }
        piecesReady_ = true;
    }
    for (const Path2& piece : pieces_) {
        ColliderShape shape{
            .kind = ColliderShape::Kind::Polygon, .points = piece, .center = {}, .radius = 0.0f};
        for (Vec2& point : shape.points) {
            point += offset();
        }
        shapes.push_back(std::move(shape));
    }
}

const Path2& PolygonCollider2D::GetPath(int index) const {
    static const Path2 none;
    return index >= 0 && static_cast<size_t>(index) < paths_.size() ? paths_[static_cast<size_t>(index)]
                                                                    : none;
}

void PolygonCollider2D::SetPath(int index, Path2 path) {
    if (index < 0) {
        return;
    }
    if (static_cast<size_t>(index) >= paths_.size()) {
        paths_.resize(static_cast<size_t>(index) + 1);
    }
    paths_[static_cast<size_t>(index)] = std::move(path);
    PathsChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<size_t>(std::max(count, 0)));
    PathsChanged();
}

void PolygonCollider2D::SetPaths(std::vector<Path2> paths) {
    paths_ = std::move(paths);
    PathsChanged();
}

void PolygonCollider2D::PathsChanged() {
    piecesReady_ = false;
    RebuildShapes();
}
