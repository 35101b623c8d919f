#include "platform/geometry/triangulation.h"

namespace {

// The outline left to clip, as a ring of point indices.
class Ring {
public:
    explicit Ring(const std::vector<Vec2>& points)
        : points_(points), previous_(points.size()), next_(points.size()) {
        const int count = static_cast<int>(points.size());
        for (int i = 0; i < count; ++i) {
            previous_[i] = (i + count - 1) % count;
            next_[i] = (i + 1) % count;
        }
        size_ = count;
    }

    int size() const { return size_; }
    int previous(int i) const { return previous_[i]; }
    int next(int i) const { return next_[i]; }
    Vec2 at(int i) const { return points_[static_cast<size_t>(i)]; }
    double Turn(int i) const { return Polygon::Turn(at(previous_[i]), at(i), at(next_[i])); }

    void Remove(int i) {
        next_[previous_[i]] = next_[i];
        previous_[next_[i]] = previous_[i];
        --size_;
    }

    // A corner whose triangle with its neighbours is inside the outline: it turns left and no
    // other corner that could poke into the triangle lies in it or on its border. Only corners
    // that do not turn left can, in a simple outline.
    bool IsEar(int i) const {
        const int a = previous_[i];
        const int c = next_[i];
        if (Turn(i) <= 0.0) {
            return false;
        }
        for (int v = next_[c]; v != a; v = next_[v]) {
            const Vec2 p = at(v);
            if (Turn(v) > 0.0 || p == at(a) || p == at(i) || p == at(c)) {
                continue;
            }
            if (Polygon::Turn(at(a), at(i), p) >= 0.0 && Polygon::Turn(at(i), at(c), p) >= 0.0 &&
                Polygon::Turn(at(c), at(a), p) >= 0.0) {
                return false;
            }
        }
        return true;
    }

private:
    const std::vector<Vec2>& points_;
    std::vector<int> previous_;
    std::vector<int> next_;
    int size_ = 0;
};

}  // namespace

std::vector<int> Triangulate(const Polygon& polygon) {
    std::vector<int> triangles;
    if (polygon.size() < 3) {
        return triangles;
    }
    Ring ring(polygon.points());
    triangles.reserve((polygon.size() - 2) * 3);
    auto clip = [&](int corner) {
        triangles.insert(triangles.end(), {ring.previous(corner), corner, ring.next(corner)});
        ring.Remove(corner);
    };
    int corner = 0;
    int triedSinceChange = 0;
    while (ring.size() > 3) {
        if (ring.IsEar(corner)) {
            const int next = ring.next(corner);
            clip(corner);
            corner = next;
            triedSinceChange = 0;
            continue;
        }
        corner = ring.next(corner);
        if (++triedSinceChange < ring.size()) {
            continue;
        }
        // A whole lap without an ear. A straight corner adds no area and can simply go; failing
        // that the outline is not simple, and dropping its sharpest corner still finishes.
        int straight = -1;
        int sharpest = corner;
        for (int i = 0, v = corner; i < ring.size(); ++i, v = ring.next(v)) {
            if (ring.Turn(v) == 0.0) {
                straight = v;
            }
            if (ring.Turn(v) > ring.Turn(sharpest)) {
                sharpest = v;
            }
        }
        const int dropped = straight >= 0 ? straight : sharpest;
        corner = ring.next(dropped);
        if (dropped == sharpest && ring.Turn(sharpest) > 0.0) {
            clip(sharpest);
        } else {
            ring.Remove(dropped);
        }
        triedSinceChange = 0;
    }
    if (ring.Turn(corner) > 0.0) {
        clip(corner);
    }
    return triangles;
}
