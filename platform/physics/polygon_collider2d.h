#pragma once

#include "platform/physics/collider2d.h"

// One or more closed outlines in the node's local space, each filled on its own (an outline inside another
// one is not a hole). Concave outlines are split into convex pieces; pieces too thin or too small to simulate
// are left out.
class PolygonCollider2D : public ComponentBase<PolygonCollider2D, Collider2D> {
public:
    PolygonCollider2D() = default;
    PolygonCollider2D(const PolygonCollider2D& other);

    // Fields: those of Collider2D, paths.
    void Reflect(FieldVisitor& visitor) override;
    // Reports outlines with fewer than three distinct points, without area, or crossing themselves.
    std::vector<FieldProblem> Validate() const override;
    void AppendShapes(std::vector<ColliderShape>& shapes) const override;

    int pathCount() const { return static_cast<int>(paths_.size()); }
    // The outline as it was given; empty for an index out of range.
    const Path2& GetPath(int index) const;
    void SetPath(int index, Path2 path);
    void SetPathCount(int count);
    const std::vector<Path2>& paths() const { return paths_; }
    void SetPaths(std::vector<Path2> paths);
    // The first outline.
    const Path2& points() const { return GetPath(0); }
    void SetPoints(Path2 points) { SetPath(0, std::move(points)); }

private:
    void PathsChanged();

    std::vector<Path2> paths_;
    // Convex pieces of every outline; splitting is costly and the outlines rarely change.
    mutable std::vector<Path2> pieces_;
    mutable bool piecesReady_ = false;
};
