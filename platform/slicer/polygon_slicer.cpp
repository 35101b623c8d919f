/*
 * Replaces bodies crossed by a segment with new piece nodes. CutAll gathers the candidates, Cut
 * splits each one's outlines in world space, and MakePiece builds a node for each resulting
 * polygon. The hooks run in the middle of this work and may change the scene, so candidates are
 * checked again just before their turn. The cut body stays active until its last piece is made,
 * because the pieces read their settings and motion from it.
 */
#include "platform/slicer/polygon_slicer.h"

#include <cmath>

#include "platform/physics/collider2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene/scene.h"
#include "platform/slicer/piece_mesh.h"
#include "platform/slicer/shape_outline.h"
#include "platform/slicer/sliceable_body.h"

namespace {

constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180.0f;

std::vector<SliceableBody*> BodiesOnLayers(Scene& scene, uint32_t layers) {
    std::vector<SliceableBody*> bodies;
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        for (SliceableBody* body : scene.GetRoot(i)->GetComponentsInChildren<SliceableBody>()) {
            const int layer = body->slicingLayer;
            // The range check comes before LayerBit, whose shift is only defined for 0 to 31.
            // Layer 3, for example, tests bit value 4.
            if (body->isActiveAndEnabled() && layer >= 1 && layer <= 32 &&
                (layers & PolygonSlicer::LayerBit(layer)) != 0 && body->CanBeCut()) {
                bodies.push_back(body);
            }
        }
    }
    return bodies;
}

}  // namespace

PolygonSlicer::PolygonSlicer(Scene& scene, PieceLimits limits) : scene_(scene), splitter_(limits) {}

bool PolygonSlicer::AnyPieces(const std::vector<SliceResult>& results) {
    for (const SliceResult& result : results) {
        if (!result.pieces.empty()) {
            return true;
        }
    }
    return false;
}

std::vector<SliceResult> PolygonSlicer::CutAll(Vec2 a, Vec2 b, uint32_t layers,
                                               const ProperCutHook& onProperCut, const PieceHook& onPiece) {
    // The list is complete before the first cut, which is why new pieces are not cut again. Refs
    // are held instead of pointers because a hook may lead to a candidate's destruction, after
    // which its Ref reads empty.
    std::vector<Ref<SliceableBody>> candidates;
    for (SliceableBody* body : BodiesOnLayers(scene_, layers)) {
        candidates.emplace_back(body);
    }
    std::vector<SliceResult> results;
    for (const Ref<SliceableBody>& candidate : candidates) {
        SliceResult result;
        // A hook may have switched a later candidate off (or destroyed it) meanwhile.
        if (candidate && candidate->isActiveAndEnabled() &&
            Cut(*candidate, a, b, onProperCut, onPiece, result)) {
            results.push_back(std::move(result));
        }
    }
    return results;
}

// Returns false, with no hook called and the body untouched, when the segment crosses no outline
// or leaves no usable piece.
bool PolygonSlicer::Cut(SliceableBody& sliceable, Vec2 a, Vec2 b, const ProperCutHook& onProperCut,
                        const PieceHook& onPiece, SliceResult& result) {
    Node& body = sliceable.node();
    const Affine2 toWorld = body.transform().WorldMatrix();
    std::vector<Polygon> pieces;
    float bodyArea = 0.0f;
    bool crossed = false;
    for (const Path2& outline : ShapeOutlines(body)) {
        Path2 world;
        for (Vec2 point : outline) {
            world.push_back(toWorld.Apply(point));
        }
        const Polygon polygon(std::move(world));
        // Sums the whole outlines, including parts the splitter later rejects.
        bodyArea += polygon.Area();
        SplitResult split = splitter_.Split(polygon, a, b);
        crossed = crossed || split.WasCut();
        if (split.WasCut()) {
            pieces.insert(pieces.end(), split.pieces.begin(), split.pieces.end());
        } else {
            // An outline the segment misses goes on whole as a piece of its own.
            pieces.push_back(polygon);
        }
    }
    // The list is empty when every part was rejected as too small or thin; the body then stays
    // whole. The area check also protects the division below.
    if (!crossed || pieces.empty() || bodyArea <= 0.0f) {
        return false;
    }
    if (onProperCut) {
        onProperCut(body);
    }
    result.cutBody = &body;
    int number = 1;
    for (const Polygon& piece : pieces) {
        // A piece of area 1 from a body of area 4 gets a share of 0.25. Rejected parts still count
        // in bodyArea, so the shares can add up to less than 1.
        Node& made = MakePiece(body, piece, number++, piece.Area() / bodyArea);
        result.pieces.emplace_back(&made);
        if (onPiece) {
            onPiece(made);
        }
    }
    // Comes after the loop, so onPiece still finds the cut body active.
    body.SetActive(false);
    return true;
}

// Builds one piece from a world-space outline. The node is placed first, since the local outline
// depends on its final transform, and it is switched on only when its shape, mesh and mass are
// set.
Node& PolygonSlicer::MakePiece(Node& cutBody, const Polygon& worldOutline, int number, float massShare) {
    Node& piece =
        scene_.CreateNode("CLONE " + cutBody.name + " (" + std::to_string(number) + ")", cutBody.parent());
    // Components copied onto an active node wake at once, which here would be before the piece has
    // its collider.
    piece.SetActive(false);
    piece.tag = cutBody.tag;
    piece.layer = cutBody.layer;
    piece.transform().CopyLocalFrom(cutBody.transform());
    const Vec2 centroid = worldOutline.Centroid();
    // Replaces only the copied position; the cut body's local rotation and scale stay.
    piece.transform().SetPosition(centroid);

    // Colliders are skipped because they describe the uncut shape; the piece gets its own below.
    scene_.CopyComponents(cutBody, piece, [](const Component& component) {
        return dynamic_cast<const Collider2D*>(&component) == nullptr;
    });

    // Must follow SetPosition: the inverse maps the centroid to the local origin, so the outline
    // ends up centred on the node.
    const Affine2 toLocal = piece.transform().WorldMatrix().Inverse();
    Path2 localOutline;
    for (Vec2 point : worldOutline.points()) {
        localOutline.push_back(toLocal.Apply(point));
    }
    auto& collider = piece.AddComponent<PolygonCollider2D>();
    collider.SetPaths({localOutline});
    if (const auto* original = cutBody.GetComponent<Collider2D>()) {
        collider.SetIsTrigger(original->isTrigger());
        collider.SetSharedMaterial(original->sharedMaterial());
        collider.SetDensity(original->density());
    }

    auto* sliceable = piece.GetComponent<SliceableBody>();
    auto& mesh = piece.AddComponent<PieceMesh>();
    // Scale 1 and offset 0 make each texture coordinate equal to the vertex's local position.
    mesh.mesh = MeshData::FromPolygon(Polygon(localOutline), {1.0f, 1.0f}, {0.0f, 0.0f});
    if (sliceable != nullptr) {
        mesh.fillColor = sliceable->fillColor;
        ++sliceable->sliceCount;
    }

    const auto* cutRigidbody = cutBody.GetComponent<Rigidbody2D>();
    auto* rigidbody = piece.GetComponent<Rigidbody2D>();
    // Without recalculateMass the piece's mass is not set here. With it, a share of 0.25 of a 10
    // kg body gives 2.5 kg.
    if (rigidbody != nullptr && cutRigidbody != nullptr && sliceable != nullptr &&
        sliceable->recalculateMass) {
        rigidbody->SetMass(cutRigidbody->mass() * massShare);
    }
    piece.SetActive(true);
    if (rigidbody != nullptr && cutRigidbody != nullptr) {
        // Each piece carries on as its own centre moved: v + ω × r.
        const float spin = cutRigidbody->angularVelocity() * DEGREES_TO_RADIANS;
        // The arm runs from the old centre of mass to the piece's centroid. With a spin of 2 rad/s
        // and an arm of (1, 0), the piece gains (0, 2) on top of the body's velocity.
        const Vec2 arm = centroid - cutRigidbody->worldCenterOfMass();
        rigidbody->SetVelocity(cutRigidbody->velocity() + Vec2{-spin * arm.y, spin * arm.x});
        rigidbody->SetAngularVelocity(cutRigidbody->angularVelocity());
    }
    return piece;
}
