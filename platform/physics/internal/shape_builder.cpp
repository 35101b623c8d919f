/*
 * Places collider pieces in body space, checks them there and hands the survivors to Box2D as
 * fixtures. CreateFixtures picks a maker by the piece's kind; each maker fills a temporary Box2D
 * shape and returns false for a piece that is to be left out, and polygons also go through the
 * public MakePolygon. AddFixture then makes a last test of the rotational inertia before it
 * creates the fixture. Nothing is kept between calls, so the only results are the fixtures on the
 * body and the returned list.
 */
#include "platform/physics/internal/shape_builder.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/geometry/polygon.h"
#include "platform/log/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/internal/box2d_math.h"
#include "platform/scene/node.h"

namespace {

// False for NaN as well as for infinity. The makers need that, because NaN passes a test such as
// radius < MIN_RADIUS unnoticed.
bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// How much the frame stretches lengths at most: a circle stays round with the larger scale.
float LargestScale(const Affine2& frame) {
    // With a = 2, d = 3 and b = c = 0 the two lengths are 2 and 3, so a radius of 0.5 becomes 1.5.
    return std::max(std::sqrt(frame.a * frame.a + frame.b * frame.b),
                    std::sqrt(frame.c * frame.c + frame.d * frame.d));
}

// Compares all pairs and not just neighbours, so two distant parts of an outline that nearly touch
// are found too. MakePolygon calls it after its vertex limit, which keeps the quadratic loop tiny.
bool AllApart(const Path2& points, float distance) {
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j) {
            if (Distance(points[i], points[j]) < distance) {
                return false;
            }
        }
    }
    return true;
}

// Box2D keeps the inertia about the body's origin and takes the off-centre part away again in single
// precision; a shape far from the origin for its size is left with nothing (or less) and Box2D aborts.
// Such a shape is left out, so no file and no cut can stop the game.
bool KeepsItsInertia(const b2Shape& shape) {
    // Density 1 is enough: mass and inertia grow alike with density, so the comparison below comes
    // out the same for any positive one.
    b2MassData mass;
    shape.ComputeMass(&mass, 1.0f);
    // An edge has no area and so no mass, and there is no inertia to lose.
    if (mass.mass <= 0.0f) {
        return true;
    }
    const double offCentre = static_cast<double>(mass.mass) * b2Dot(mass.center, mass.center);
    const double central = static_cast<double>(mass.I) - offCentre;
    // A circle of radius 0.1 at distance 100 has a central share of about 0.005 / 10000 = 5e-7,
    // below the limit of about 3.8e-6, and is refused. With radius 1 the share is about 5e-5 and
    // it stays.
    return central > 32.0 * FLT_EPSILON * static_cast<double>(mass.I);
}

b2Fixture* AddFixture(b2Body& body, const b2Shape& shape, const Collider2D& collider,
                      const ShapeBuilder::Surface& surface) {
    // A fixture without density adds nothing to the body's mass or inertia, so its distance does
    // not matter.
    if (surface.density > 0.0f && !KeepsItsInertia(shape)) {
        Log::Current().Error("'" + collider.node().name +
                             "': a collider shape lies too far from its body for its size and is left out");
        return nullptr;
    }
    b2FixtureDef definition;
    // CreateFixture clones the shape, so the callers may pass one that lives on their stack.
    definition.shape = &shape;
    definition.density = surface.density;
    definition.friction = surface.friction;
    definition.restitution = surface.restitution;
    definition.isSensor = surface.isSensor;
    // The way back from a fixture to its collider: world queries that find a fixture report the
    // collider stored here.
    definition.userData.pointer = UserPointer(&collider);
    return body.CreateFixture(&definition);
}

// Keeps the null that AddFixture returns for a refused shape out of the list, so callers can use
// every entry.
void AddTo(std::vector<b2Fixture*>& fixtures, b2Fixture* fixture) {
    if (fixture != nullptr) {
        fixtures.push_back(fixture);
    }
}

// Under an uneven scale the circle does not become an ellipse; it takes the larger scale. The
// shape is written only when the piece passes.
bool MakeCircle(const ColliderShape& piece, const Affine2& frame, b2CircleShape& shape) {
    const Vec2 center = frame.Apply(piece.center);
    const float radius = piece.radius * LargestScale(frame);
    if (!Finite(center) || !std::isfinite(radius) || radius < ShapeBuilder::MIN_RADIUS) {
        return false;
    }
    shape.m_p = ToB2(center);
    shape.m_radius = radius;
    return true;
}

bool MakeSegment(const ColliderShape& piece, const Affine2& frame, b2EdgeShape& shape) {
    if (piece.points.size() != 2) {
        return false;
    }
    const Vec2 from = frame.Apply(piece.points[0]);
    const Vec2 to = frame.Apply(piece.points[1]);
    const float rounding = piece.radius * LargestScale(frame);
    // The finite checks must stay beside the length test, since a NaN distance is not smaller than
    // the minimum and would get through.
    if (!Finite(from) || !Finite(to) || !std::isfinite(rounding) ||
        Distance(from, to) < ShapeBuilder::MIN_EDGE_LENGTH) {
        return false;
    }
    shape.SetTwoSided(ToB2(from), ToB2(to));
    // Box2D gives an edge a small skin radius of its own. The rounding is added to it, and a
    // negative rounding counts as none.
    shape.m_radius += std::max(0.0f, rounding);
    return true;
}

// Only places the outline and puts its winding right; the geometric checks are left to
// MakePolygon, which refuses clockwise outlines. A scale of (-1, 1) has determinant -1, so without
// the reversal every mirrored polygon would be lost.
bool MakePiecePolygon(const ColliderShape& piece, const Affine2& frame, b2PolygonShape& shape) {
    Path2 outline;
    outline.reserve(piece.points.size());
    for (Vec2 point : piece.points) {
        outline.push_back(frame.Apply(point));
    }
    // A mirroring scale turns the winding round.
    if (frame.a * frame.d - frame.b * frame.c < 0.0f) {
        std::reverse(outline.begin(), outline.end());
    }
    const float rounding = piece.radius * LargestScale(frame);
    return std::isfinite(rounding) && ShapeBuilder::MakePolygon(outline, std::max(0.0f, rounding), shape);
}

}  // namespace

bool ShapeBuilder::MakePolygon(const Path2& outline, float extraRadius, b2PolygonShape& shape) {
    // Finite coordinates come first because the area of an outline with NaN means nothing. A
    // clockwise outline has a negative area and is refused here, not turned round.
    if (outline.size() < 3 || !std::all_of(outline.begin(), outline.end(), Finite) ||
        Polygon::SignedArea(outline) <= 0.0f) {
        return false;
    }
    const Polygon cleaned = Polygon(outline).Cleaned(WELD_DISTANCE, WELD_DISTANCE);
    const Path2& points = cleaned.points();
    // The vertex limit also protects the fixed array below, which has room for exactly
    // b2_maxPolygonVertices points.
    if (points.size() < 3 || points.size() > static_cast<size_t>(b2_maxPolygonVertices) ||
        !cleaned.IsConvex() || !AllApart(points, WELD_DISTANCE) || cleaned.Width() < MIN_THICKNESS) {
        return false;
    }
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (size_t i = 0; i < points.size(); ++i) {
        vertices[i] = ToB2(points[i]);
    }
    const auto count = static_cast<int32>(points.size());
    // From here on the shape is overwritten, so after a false result its contents must not be
    // used. Only the count is compared afterwards, as Box2D may start its hull at another vertex.
    shape.Set(vertices, count);
    // Box2D's hull must not have dropped a point: then it is not the polygon we checked.
    if (shape.m_count != count) {
        return false;
    }
    shape.m_radius = b2_polygonRadius + extraRadius;
    return true;
}

std::vector<b2Fixture*> ShapeBuilder::CreateFixtures(b2Body& body, const Collider2D& collider,
                                                     const std::vector<ColliderShape>& shapes,
                                                     const Affine2& frame, const Surface& surface) {
    // Can be shorter than shapes, even empty, so an index into one list does not fit the other.
    // The order of the surviving pieces is kept.
    std::vector<b2Fixture*> fixtures;
    for (const ColliderShape& piece : shapes) {
        switch (piece.kind) {
            case ColliderShape::Kind::Circle: {
                b2CircleShape circle;
                if (MakeCircle(piece, frame, circle)) {
                    AddTo(fixtures, AddFixture(body, circle, collider, surface));
                }
                break;
            }
            case ColliderShape::Kind::Segment: {
                b2EdgeShape edge;
                if (MakeSegment(piece, frame, edge)) {
                    AddTo(fixtures, AddFixture(body, edge, collider, surface));
                }
                break;
            }
            case ColliderShape::Kind::Polygon: {
                b2PolygonShape polygon;
                if (MakePiecePolygon(piece, frame, polygon)) {
                    AddTo(fixtures, AddFixture(body, polygon, collider, surface));
                }
                break;
            }
        }
    }
    return fixtures;
}
