/*
 * Turns a polyline into triangles. Points that nearly coincide are dropped first, then each
 * remaining point becomes a section with a left and a right edge, and each pair of neighbouring
 * sections is filled. Textured segments are cut at whole repeats along the strip and, when the
 * picture is shifted, split once across it, so every piece stays within one copy of the frame.
 */
#include "platform/render/strip_mesh.h"

#include <cmath>
#include <vector>

#include "platform/core/lerp.h"
#include "platform/render/color_math.h"

namespace {

constexpr float MIN_SEGMENT = 1e-5f;
// A mitred corner reaches at most this many half widths out from its point.
constexpr float MITER_LIMIT = 2.0f;
// Beyond this many repeats in one segment the picture is stretched instead of cut up.
constexpr float MAX_REPEATS_PER_SEGMENT = 1024.0f;

// The direction turned a quarter counter-clockwise: (1, 0) gives (0, 1).
Vec2 LeftNormal(Vec2 from, Vec2 to) {
    const Vec2 direction = (to - from).Normalized();
    return {-direction.y, direction.x};
}

// Left edge of the strip at point `index`, as an offset per unit of half width.
Vec2 CornerOffset(std::span<const StripPoint> points, size_t index) {
    if (index == 0) {
        return LeftNormal(points[0].position, points[1].position);
    }
    const Vec2 before = LeftNormal(points[index - 1].position, points[index].position);
    if (index + 1 == points.size()) {
        return before;
    }
    const Vec2 after = LeftNormal(points[index].position, points[index + 1].position);
    const Vec2 miter = (before + after).Normalized();
    // Where the strip doubles straight back the two normals cancel and leave no mitre direction.
    if (miter.LengthSquared() == 0.0f) {
        return before;
    }
    // Dividing by the cosine keeps the strip's width through the bend: a right-angle turn gives
    // 0.707, so a length of about 1.41. The floor of 0.5 caps the length at 2, reached at a turn
    // of 120 degrees.
    const float cosine = std::fmax(Dot(miter, before), 1.0f / MITER_LIMIT);
    return miter / cosine;
}

struct Section {
    Vec2 left;
    Vec2 right;
    Color color;
    float u;
};

struct Mapping {
    const SpriteFrame* frame;
    // Kept in the range from 0 up to but not including 1, which AddPiece relies on for its split.
    float vShift;

    Vec2 Uv(float u, float v) const {
        if (frame == nullptr) {
            return {u, v};
        }
        return {frame->uvMin.x + (frame->uvMax.x - frame->uvMin.x) * u,
                frame->uvMin.y + (frame->uvMax.y - frame->uvMin.y) * v};
    }
};

// A band across the strip, from `across` fraction a to b of the way from the left edge to the right.
void AddBand(DrawList& list, const Section& from, const Section& to, const Mapping& mapping, Vec2 across,
             Vec2 v) {
    const int a = list.Vertex(Lerp(from.left, from.right, across.x), from.color, mapping.Uv(from.u, v.x));
    const int b = list.Vertex(Lerp(to.left, to.right, across.x), to.color, mapping.Uv(to.u, v.x));
    const int c = list.Vertex(Lerp(to.left, to.right, across.y), to.color, mapping.Uv(to.u, v.y));
    const int d = list.Vertex(Lerp(from.left, from.right, across.y), from.color, mapping.Uv(from.u, v.y));
    list.Triangle(a, b, c);
    list.Triangle(a, c, d);
}

// One piece within a single repeat of the picture; a shifted picture needs two bands across.
void AddPiece(DrawList& list, const Section& from, const Section& to, const Mapping& mapping) {
    if (mapping.vShift == 0.0f) {
        AddBand(list, from, to, mapping, {0.0f, 1.0f}, {0.0f, 1.0f});
        return;
    }
    // A shift of 0.25 splits at 0.75: the first band shows v from 0.25 to 1, the second from 0 to
    // 0.25. The bands need their own vertices because v jumps from 1 to 0 between them.
    const float split = 1.0f - mapping.vShift;
    AddBand(list, from, to, mapping, {0.0f, split}, {mapping.vShift, 1.0f});
    AddBand(list, from, to, mapping, {split, 1.0f}, {0.0f, mapping.vShift});
}

Section Between(const Section& from, const Section& to, float t) {
    return {Lerp(from.left, to.left, t), Lerp(from.right, to.right, t), LerpColor(from.color, to.color, t),
            from.u + (to.u - from.u) * t};
}

// Cuts a segment wherever its texture coordinate crosses a whole repeat.
void AddSegment(DrawList& list, const Section& from, const Section& to, const Mapping& mapping) {
    const float span = to.u - from.u;
    // With no picture, no change in u or too many repeats, the segment is a single piece running
    // from 0 to 1.
    if (mapping.frame == nullptr || span == 0.0f || std::fabs(span) > MAX_REPEATS_PER_SEGMENT) {
        AddPiece(list, {from.left, from.right, from.color, 0.0f}, {to.left, to.right, to.color, 1.0f},
                 mapping);
        return;
    }
    const float step = span > 0.0f ? 1.0f : -1.0f;
    // The next whole number strictly beyond the start, so the first piece is not empty: going up,
    // 0.5 gives 1 and 1 gives 2; going down, 2 gives 1.
    float cut = span > 0.0f ? std::floor(from.u) + 1.0f : std::ceil(from.u) - 1.0f;
    Section start = from;
    for (;;) {
        const bool last = (to.u - cut) * step <= 0.0f;
        // Interpolating from the original ends rather than from the previous cut keeps rounding
        // errors from adding up.
        const Section end = last ? to : Between(from, to, (cut - from.u) / span);
        // The midpoint tells which repeat the piece is in, as its ends may be whole numbers. From
        // 0.5 to 2.25 the pieces are 0.5 to 1, 1 to 2 and 2 to 2.25; the middle one has midpoint
        // 1.5, so it maps to 0 to 1.
        const float repeat = std::floor((start.u + end.u) * 0.5f);
        AddPiece(list, {start.left, start.right, start.color, start.u - repeat},
                 {end.left, end.right, end.color, end.u - repeat}, mapping);
        if (last) {
            return;
        }
        start = end;
        cut += step;
    }
}

// The result is a per-thread buffer reused to save allocations, so it holds only until the next
// call on the same thread. Of points that coincide the first is kept, with its width, colour and
// u.
std::vector<StripPoint>& Distinct(std::span<const StripPoint> points) {
    thread_local std::vector<StripPoint> kept;
    kept.clear();
    for (const StripPoint& point : points) {
        if (kept.empty() || Distance(kept.back().position, point.position) > MIN_SEGMENT) {
            kept.push_back(point);
        }
    }
    return kept;
}

}  // namespace

void StripMesh::Add(DrawList& list, std::span<const StripPoint> points, const SpriteFrame* frame,
                    float vOffset) {
    const std::vector<StripPoint>& kept = Distinct(points);
    // CornerOffset needs a second point to take a direction from.
    if (kept.size() < 2) {
        return;
    }
    // Only the fraction matters, and floor makes it positive: -0.25 becomes 0.75.
    const Mapping mapping{frame, frame == nullptr ? 0.0f : vOffset - std::floor(vOffset)};
    Section previous{};
    for (size_t index = 0; index < kept.size(); ++index) {
        const StripPoint& point = kept[index];
        const Vec2 offset = CornerOffset(kept, index) * (point.width * 0.5f);
        const Section current{point.position + offset, point.position - offset, point.color, point.u};
        if (index > 0) {
            AddSegment(list, previous, current, mapping);
        }
        previous = current;
    }
}
