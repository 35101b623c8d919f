#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/vec2.h"
#include "platform/scene/ref.h"
#include "platform/slicer/piece_limits.h"
#include "platform/slicer/polygon_splitter.h"

class Node;
class Scene;
class SliceableBody;

// One body the segment cut, and the pieces that took its place.
struct SliceResult {
    Ref<Node> cutBody;
    std::vector<Ref<Node>> pieces;
};

// Cuts bodies along a segment. A body on a selected slicing layer whose outline the segment crosses
// at two or more points is replaced by piece bodies: each piece is a new node "CLONE <name> (<n>)" beside
// the cut body, with copies of its components (all but its collision shapes), a polygon collider and a
// filled mesh from the piece outline, the body's physics settings and motion (each piece moves as its
// own centre did), a share of the mass by area when the body asks for it, and a slice counter one higher.
// The cut body is switched off. Each piece's node origin sits at the piece's centroid, which keeps small
// pieces well-conditioned for the physics engine.
class PolygonSlicer {
public:
    // Runs for each body about to be cut, before any of its pieces exists.
    using ProperCutHook = std::function<void(Node& body)>;
    // Runs for each piece once it is complete and in the world.
    using PieceHook = std::function<void(Node& piece)>;

    static constexpr uint32_t LayerBit(int layer) { return 1u << (layer - 1); }

    explicit PolygonSlicer(Scene& scene, PieceLimits limits = {});

    // Cuts every body of the selected layers (a mask of LayerBit values) that the segment A→B properly
    // crosses. Bodies made during the call are not cut again by it.
    std::vector<SliceResult> CutAll(Vec2 a, Vec2 b, uint32_t layers, const ProperCutHook& onProperCut,
                                    const PieceHook& onPiece);
    static bool AnyPieces(const std::vector<SliceResult>& results);

private:
    bool Cut(SliceableBody& body, Vec2 a, Vec2 b, const ProperCutHook& onProperCut, const PieceHook& onPiece,
             SliceResult& result);
    Node& MakePiece(Node& cutBody, const Polygon& worldOutline, int number, float massShare);

    Scene& scene_;
    PolygonSplitter splitter_;
};
