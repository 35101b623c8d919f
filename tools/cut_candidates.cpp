/*
 * Proposes straight cuts for a level and keeps one for each distinct way of cutting it. The
 * scene's outlines are first gathered in world units; lines through pairs of their key points and
 * evenly spaced sweeps are then clipped to the view. Every line, and after that its trimmed
 * versions, is turned into a key that describes the chords it makes in the cuttable outlines, and
 * a cut with an empty or known key is dropped. The order of generation therefore decides which of
 * several equal cuts survives.
 */
#include "tools/cut_candidates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

#include "platform/geometry/polygon.h"
#include "platform/scene/node.h"
#include "platform/slicer/segment_cut.h"
#include "platform/slicer/shape_outline.h"
#include "platform/slicer/sliceable_body.h"

namespace {

// Points closer than this give no line of their own.
constexpr float SAME_POINT = 0.05f;

// Outlines that are not cuttable still supply key points for lines, but they add nothing to a key
// and no line is trimmed to them.
struct Outline {
    std::vector<Vec2> points;
    bool cuttable = false;
};

// Visits parents before children. An inactive node ends the walk for its whole branch.
void ForEachActive(const Node& node, const std::function<void(const Node&)>& visit) {
    if (!node.activeInHierarchy()) {
        return;
    }
    visit(node);
    for (size_t i = 0; i < node.childCount(); ++i) {
        ForEachActive(*node.GetChild(i), visit);
    }
}

// The outlines of the blocks and platforms under `content`, in world units, in scene order.
std::vector<Outline> WorldOutlines(const Node& content) {
    std::vector<Outline> outlines;
    ForEachActive(content, [&](const Node& node) {
        // A node without a body counts only if it is tagged as ground; it gives an outline that is
        // never cuttable.
        const SliceableBody* body = node.GetComponent<SliceableBody>();
        if (body == nullptr && node.tag != "Ground") {
            return;
        }
        const bool cuttable =
            body != nullptr && body->slicingLayer == SliceableBody::CUTTABLE_LAYER && body->CanBeCut();
        // A node can have several outlines, and each becomes an entry of its own with the same
        // cuttable flag.
        for (const Path2& path : ShapeOutlines(node)) {
            Outline outline{.points = {}, .cuttable = cuttable};
            for (const Vec2 local : path) {
                outline.points.push_back(node.transform().TransformPoint(local));
            }
            // Fewer than three points enclose no area.
            if (outline.points.size() >= 3) {
                outlines.push_back(std::move(outline));
            }
        }
    });
    return outlines;
}

// Snaps a coordinate to the nearest grid line: with a step of 0.1, both 1.26 and 1.34 give 13. The
// step must not be zero.
int OnGrid(float value, float step) {
    return static_cast<int>(std::lround(value / step));
}

// Two cuts have the same key when they cross the same cuttable outlines at the same snapped
// places. A cut through outline 2 from grid point (0, 5) to (10, 5) gives "2:0,5,10,5;|". Outlines
// are known by their position in the list, so keys compare only for the same list and the same
// `samePlace`. The key is empty when nothing cuttable is crossed.
std::string KeyOf(const std::vector<Outline>& outlines, const CutSegment& cut, float samePlace) {
    std::string key;
    for (size_t i = 0; i < outlines.size(); ++i) {
        if (!outlines[i].cuttable) {
            continue;
        }
        const SegmentCut crossing(Polygon(outlines[i].points), cut.a, cut.b);
        if (crossing.chords().empty()) {
            continue;
        }
        key += std::to_string(i) + ":";
        for (const SegmentCut::Chord& chord : crossing.chords()) {
            // Chord ends are indexes into the outline held by `crossing`, not into the points
            // passed to it.
            std::pair ends{std::pair{OnGrid(crossing.outline()[chord.from].x, samePlace),
                                     OnGrid(crossing.outline()[chord.from].y, samePlace)},
                           std::pair{OnGrid(crossing.outline()[chord.to].x, samePlace),
                                     OnGrid(crossing.outline()[chord.to].y, samePlace)}};
            // Sorting the ends makes the key independent of direction: a chord from (10, 5) to (0,
            // 5) reads the same as its reverse.
            if (ends.second < ends.first) {
                std::swap(ends.first, ends.second);
            }
            key += std::to_string(ends.first.first) + "," + std::to_string(ends.first.second) + "," +
                   std::to_string(ends.second.first) + "," + std::to_string(ends.second.second) + ";";
        }
        key += "|";
    }
    return key;
}

// Corners and edge midpoints: where a designer's cut most often starts or ends.
std::vector<Vec2> KeyPoints(const std::vector<Outline>& outlines) {
    std::vector<Vec2> points;
    for (const Outline& outline : outlines) {
        for (size_t i = 0; i < outline.points.size(); ++i) {
            const Vec2 corner = outline.points[i];
            // The modulo closes the outline by pairing the last corner with the first, so a square
            // gives 8 points: 4 corners and 4 midpoints.
            const Vec2 next = outline.points[(i + 1) % outline.points.size()];
            points.push_back(corner);
            points.push_back((corner + next) * 0.5f);
        }
    }
    return points;
}

// Lines of one direction, `step` apart, across the whole view.
void AddSweep(Vec2 direction, WorldRect view, std::vector<CutSegment>& lines) {
    const Vec2 normal{-direction.y, direction.x};
    // The distance along the normal is greatest and least at corners of a rectangle, so these four
    // bound every line that meets the view. For direction (0, 1) and a view from x -3 to 3, the
    // offsets run from -3 to 3.
    const Vec2 corners[] = {view.min, view.max, {view.min.x, view.max.y}, {view.max.x, view.min.y}};
    float low = Dot(normal, corners[0]);
    float high = low;
    for (const Vec2 corner : corners) {
        low = std::min(low, Dot(normal, corner));
        high = std::max(high, Dot(normal, corner));
    }
    for (float offset = low; offset <= high; offset += CutCandidates::SWEEP_STEP) {
        // This point lies at distance `offset` from the origin only if the direction has length 1,
        // so callers must pass unit vectors.
        const Vec2 through = normal * offset;
        if (CutSegment across; CutCandidates::LineAcross(through, through + direction, view, across)) {
            lines.push_back(across);
        }
    }
}

// Where the line of `cut` enters and leaves `outline`, as fractions of the way from `cut.a` to `cut.b`;
// false when it misses it.
bool CrossingSpan(const Outline& outline, const CutSegment& cut, float& enter, float& leave) {
    const Vec2 direction = cut.b - cut.a;
    // The span starts inside out, so an outline that is never crossed leaves `enter` above `leave`
    // and the result is false.
    enter = 1e30f;
    leave = -1e30f;
    for (size_t i = 0; i < outline.points.size(); ++i) {
        const Vec2 p = outline.points[i];
        const Vec2 edge = outline.points[(i + 1) % outline.points.size()] - p;
        const float denominator = Cross(direction, edge);
        // An edge parallel to the cut has no single crossing, and dividing by its near-zero value
        // would give nonsense; its neighbours supply the ends.
        if (std::abs(denominator) < 1e-9f) {
            continue;
        }
        // Solves for the point shared by the line and the edge. For a cut from (0, 0) to (10, 0)
        // and an edge from (4, -1) to (4, 1), the denominator is 20, `alongEdge` is 10 / 20 = 0.5
        // and `alongCut` is 8 / 20 = 0.4. Only the place on the edge is limited to 0 to 1, because
        // the cut counts as an endless line here.
        const float alongEdge = Cross(p - cut.a, direction) / denominator;
        if (alongEdge < 0.0f || alongEdge > 1.0f) {
            continue;
        }
        const float alongCut = Cross(p - cut.a, edge) / denominator;
        enter = std::min(enter, alongCut);
        leave = std::max(leave, alongCut);
    }
    // For a hollow outline the span reaches from the first crossing to the last, gaps included.
    // Touching a single corner gives equal ends and counts as a miss.
    return enter < leave;
}

// `line` cut down to where it crosses `outline`, a margin beyond it on both ends, so that a cut meant for
// one block does not run on into its neighbours; false when the line misses the block.
bool TrimmedTo(const Outline& outline, const CutSegment& line, CutSegment& trimmed) {
    float enter = 0.0f;
    float leave = 0.0f;
    const float length = Distance(line.a, line.b);
    // The length is tested first, since the margin below divides by it.
    if (length <= 0.0f || !CrossingSpan(outline, line, enter, leave)) {
        return false;
    }
    // Turns a distance into a fraction of the line: a margin of 0.5 on a line of length 10 would
    // be 0.05.
    const float margin = CutCandidates::TRIM_MARGIN / length;
    // Clamping keeps the trimmed cut within the original line, and so within the view. An outline
    // crossed wholly beyond the end, say from 1.2 to 1.5, ends up with `enter` above `leave` and
    // is turned down below.
    enter = std::max(0.0f, enter - margin);
    leave = std::min(1.0f, leave + margin);
    if (enter >= leave) {
        return false;
    }
    const Vec2 direction = line.b - line.a;
    trimmed = {line.a + direction * enter, line.a + direction * leave};
    return true;
}

}  // namespace

// The two points only set the line; the result runs from one side of the view to the other, past
// both of them. `across` is left as it was when the answer is false.
bool CutCandidates::LineAcross(Vec2 p, Vec2 q, WorldRect view, CutSegment& across) {
    const Vec2 direction = q - p;
    float enter = -1e30f;
    float leave = 1e30f;
    const float starts[] = {p.x, p.y};
    const float steps[] = {direction.x, direction.y};
    const float lows[] = {view.min.x, view.min.y};
    const float highs[] = {view.max.x, view.max.y};
    for (int axis = 0; axis < 2; ++axis) {
        // Along this axis the line never moves, so it is either within the bounds for its whole
        // length or misses the view.
        if (std::abs(steps[axis]) < 1e-9f) {
            if (starts[axis] < lows[axis] || starts[axis] > highs[axis]) {
                return false;
            }
            continue;
        }
        // Finds where the line meets the two sides of this axis and narrows the common span. For a
        // view from 0 to 10 on both axes, p (2, 5) and q (4, 5), x gives -1 and 4 and y is flat,
        // so the result runs from (0, 5) to (10, 5).
        float t0 = (lows[axis] - starts[axis]) / steps[axis];
        float t1 = (highs[axis] - starts[axis]) / steps[axis];
        // A line that runs towards lower values meets the high side first.
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    if (enter >= leave) {
        return false;
    }
    across = {p + direction * enter, p + direction * leave};
    return true;
}

// Gathers the outlines anew on each call, so the key describes the scene as it stands now.
std::string CutCandidates::CutKey(const Node& content, const CutSegment& cut, float samePlace) {
    return KeyOf(WorldOutlines(content), cut, samePlace);
}

std::vector<CutSegment> CutCandidates::For(const Node& content, WorldRect view, float samePlace) {
    // Both kinds of line are clipped to this smaller rectangle, which keeps their ends off the
    // border of the view.
    const WorldRect inside{view.min + Vec2{VIEW_MARGIN, VIEW_MARGIN},
                           view.max - Vec2{VIEW_MARGIN, VIEW_MARGIN}};
    const std::vector<Outline> outlines = WorldOutlines(content);
    std::vector<CutSegment> lines;
    const std::vector<Vec2> points = KeyPoints(outlines);
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j) {
            // Each pair is taken once, so 16 points give 120 pairs. The distance is tested before
            // the line is built, as two points that nearly coincide fix no dependable direction.
            if (CutSegment across; Distance(points[i], points[j]) >= SAME_POINT &&
                                   LineAcross(points[i], points[j], inside, across)) {
                lines.push_back(across);
            }
        }
    }
    // Gives the slanted directions length 1, which AddSweep needs for its spacing.
    const float diagonal = std::sqrt(0.5f);
    for (const Vec2 direction :
         {Vec2{0, 1}, Vec2{1, 0}, Vec2{diagonal, diagonal}, Vec2{diagonal, -diagonal}}) {
        AddSweep(direction, inside, lines);
    }

    std::vector<CutSegment> candidates;
    std::set<std::string> seen;
    // The test for an empty key comes first, so a cut that touches nothing is never recorded. The
    // insertion fails for a known key, which lets the earliest cut of each kind win.
    const auto keep = [&](const CutSegment& cut) {
        if (std::string key = KeyOf(outlines, cut, samePlace);
            !key.empty() && seen.insert(std::move(key)).second) {
            candidates.push_back(cut);
        }
    };
    for (const CutSegment& line : lines) {
        keep(line);
    }
    // The same lines again, each trimmed to every cuttable block it crosses, after the whole lines, so that a
    // trimmed cut is kept only where it cuts the level differently.
    for (const CutSegment& line : lines) {
        for (const Outline& outline : outlines) {
            // The flag is tested before the trimming, so ground and locked bodies cost no work
            // here.
            if (CutSegment trimmed; outline.cuttable && TrimmedTo(outline, line, trimmed)) {
                keep(trimmed);
            }
        }
    }
    return candidates;
}
