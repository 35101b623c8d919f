#include "platform/slicer/polygon_splitter.h"

#include <algorithm>
#include <numeric>

#include "platform/slicer/segment_cut.h"

namespace {

using Piece = std::vector<int>;

std::vector<Vec2> PointsOf(const Piece& piece, const std::vector<Vec2>& outline) {
    std::vector<Vec2> points;
    points.reserve(piece.size());
    for (int index : piece) {
        points.push_back(outline[static_cast<size_t>(index)]);
    }
    return points;
}

// The stretch of `piece` from position `first` to position `last`, both included, going round.
Piece Stretch(const Piece& piece, size_t first, size_t last) {
    Piece stretch;
    for (size_t i = first;; i = (i + 1) % piece.size()) {
        stretch.push_back(piece[i]);
        if (i == last) {
            return stretch;
        }
    }
}

// Chords never cross, so each one lies inside exactly one of the pieces made so far: the one
// that has both of its ends on its outline.
void SplitAlong(std::vector<Piece>& pieces, const std::vector<Vec2>& outline, SegmentCut::Chord chord) {
    for (size_t p = 0; p < pieces.size(); ++p) {
        const Piece& piece = pieces[p];
        const auto from = std::find(piece.begin(), piece.end(), chord.from);
        const auto to = std::find(piece.begin(), piece.end(), chord.to);
        if (from == piece.end() || to == piece.end()) {
            continue;
        }
        Piece first = Stretch(piece, static_cast<size_t>(from - piece.begin()),
                              static_cast<size_t>(to - piece.begin()));
        Piece second = Stretch(piece, static_cast<size_t>(to - piece.begin()),
                               static_cast<size_t>(from - piece.begin()));
        // A chord that rounding placed outside its piece would make one half turn the wrong way.
        if (Polygon::SignedArea(PointsOf(first, outline)) <= 0.0f ||
            Polygon::SignedArea(PointsOf(second, outline)) <= 0.0f) {
            return;
        }
        pieces[p] = std::move(first);
        pieces.push_back(std::move(second));
        return;
    }
}

}  // namespace

PolygonSplitter::PolygonSplitter(PieceLimits limits) : limits_(limits) {}

SplitResult PolygonSplitter::Split(const Polygon& polygon, Vec2 a, Vec2 b) const {
    const SegmentCut cut(polygon, a, b);
    if (cut.chords().empty()) {
        return {};
    }
    std::vector<Piece> pieces(1, Piece(cut.outline().size()));
    std::iota(pieces[0].begin(), pieces[0].end(), 0);
    for (SegmentCut::Chord chord : cut.chords()) {
        SplitAlong(pieces, cut.outline(), chord);
    }
    SplitResult result;
    if (pieces.size() < 2) {
        return result;
    }
    for (const Piece& piece : pieces) {
        Polygon outline = Polygon(PointsOf(piece, cut.outline())).Cleaned(cut.tolerance(), cut.tolerance());
        (limits_.Accepts(outline) ? result.pieces : result.rejected).push_back(std::move(outline));
    }
    return result;
}
