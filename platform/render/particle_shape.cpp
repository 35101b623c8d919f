/*
 * Chooses where a new particle starts and which way it heads. SampleShape lets Place pick the
 * sampler for the shape type, then bends the direction towards a random one by the configured
 * amount. Samplers that follow an arc, a line or an outline ask SpawnFraction how far along to go.
 * The number and order of random draws matter: changing them alters what the same generator yields
 * for later particles.
 */
#include "platform/render/particle_shape.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry/polygon.h"

namespace {

constexpr float PI = 3.14159265358979f;

// Fraction 0..1 of the way along an arc or edge.
float SpawnFraction(ParticleSpawnMode mode, float speed, Random& random, const SpawnCursor& cursor) {
    switch (mode) {
        case ParticleSpawnMode::Loop: {
            // Jumps back to 0 after each round: time 1.25 at speed 2 is 2.5 rounds, so 0.5. Using
            // floor keeps the result from going negative when the speed is.
            const float rounds = cursor.time * speed;
            return rounds - std::floor(rounds);
        }
        case ParticleSpawnMode::PingPong: {
            // One round is there and back, hence the half. At speed 1, times 0.5, 1 and 1.5 give
            // 0.5, 1 and 0.5.
            const float rounds = cursor.time * speed * 0.5f;
            return 1.0f - std::fabs(2.0f * (rounds - std::floor(rounds)) - 1.0f);
        }
        case ParticleSpawnMode::BurstSpread:
            // Takes the middle of each particle's slot, so 4 particles sit at 0.125, 0.375, 0.625
            // and 0.875, and on a full circle the first and last do not meet. A count of 0 is
            // treated as 1.
            return (static_cast<float>(cursor.index) + 0.5f) / static_cast<float>(std::max(cursor.count, 1));
        case ParticleSpawnMode::Random:
            break;
    }
    return random.Value();
}

Vec2 UnitAt(float degrees) {
    const float radians = degrees * PI / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

// Distance out from the centre: uniform over the filled part of the disc.
float RadiusOut(const ShapeModule& shape, Random& random) {
    const float inner = 1.0f - std::clamp(shape.radiusThickness, 0.0f, 1.0f);
    // Picks evenly over the squared radius because area grows with the square; an even pick of the
    // radius would crowd the centre. Radius 2, thickness 1 and a draw of 0.25 give 1.
    const float squared = inner * inner + (1.0f - inner * inner) * random.Value();
    return shape.radius * std::sqrt(squared);
}

ShapeSample Circle(const ShapeModule& shape, Random& random, const SpawnCursor& cursor) {
    const float fraction = SpawnFraction(shape.arcMode, shape.modeSpeed, random, cursor);
    const Vec2 out = UnitAt(shape.arc * fraction);
    return {out * RadiusOut(shape, random), out};
}

ShapeSample Cone(const ShapeModule& shape, Random& random) {
    const float side = random.Value() < 0.5f ? -1.0f : 1.0f;
    // Along the base rather than over a disc: 0 is the middle, 1 the rim.
    const float thickness = shape.radius > 0.0f ? std::clamp(shape.radiusThickness, 0.0f, 1.0f) : 1.0f;
    const float across = 1.0f - thickness * random.Value();
    // Leans outwards on the side the particle starts from, up to the full angle at the rim: the
    // right rim with angle 25 heads at 65 degrees. With no radius the thickness counts as 1, so
    // particles from the single point still fan over the whole angle.
    const float tilt = -side * across * shape.angle;
    return {{side * across * shape.radius, 0.0f}, UnitAt(90.0f + tilt)};
}

ShapeSample Edge(const ShapeModule& shape, Random& random, const SpawnCursor& cursor) {
    const float fraction = SpawnFraction(shape.radiusMode, shape.modeSpeed, random, cursor);
    // The radius is half the length: fractions 0, 0.5 and 1 give -radius, 0 and radius.
    return {{shape.radius * (2.0f * fraction - 1.0f), 0.0f}, {0.0f, 1.0f}};
}

// Includes the closing side from the last point back to the first.
float Perimeter(const std::vector<Vec2>& outline) {
    float length = 0.0f;
    for (size_t index = 0; index < outline.size(); ++index) {
        length += Distance(outline[index], outline[(index + 1) % outline.size()]);
    }
    return length;
}

ShapeSample MeshEdges(const ShapeModule& shape, Random& random, const SpawnCursor& cursor) {
    const std::vector<Vec2>& outline = shape.mesh;
    const float perimeter = outline.size() < 2 ? 0.0f : Perimeter(outline);
    // With no length to walk along, the particle starts at the first point, or at the default
    // position when there is none, and heads up.
    if (perimeter <= 0.0f) {
        return {outline.empty() ? Vec2{} : outline.front(), {0.0f, 1.0f}, true};
    }
    // Outwards is to the right of each edge on a counter-clockwise outline.
    const float outward = Polygon::SignedArea(outline) >= 0.0f ? 1.0f : -1.0f;
    float along = SpawnFraction(shape.radiusMode, shape.modeSpeed, random, cursor) * perimeter;
    for (size_t index = 0; index < outline.size(); ++index) {
        const Vec2 from = outline[index];
        const Vec2 to = outline[(index + 1) % outline.size()];
        const float length = Distance(from, to);
        // Uses up the distance side by side: on a unit square, 2.5 passes two sides and stops
        // halfway along the third. The last side takes whatever rounding leaves over, with t
        // capped at 1.
        if (along <= length || index + 1 == outline.size()) {
            const Vec2 direction = (to - from).Normalized();
            const float t = length > 0.0f ? std::min(along / length, 1.0f) : 0.0f;
            // Turning the direction to the right points out of a counter-clockwise outline: a
            // bottom side heading (1, 0) gives (0, -1). For a clockwise one the sign flips it.
            return {from + (to - from) * t, Vec2{direction.y, -direction.x} * outward, true};
        }
        along -= length;
    }
    return {outline.front(), {0.0f, 1.0f}, true};
}

ShapeSample Place(const ShapeModule& shape, Random& random, const SpawnCursor& cursor) {
    if (!shape.enabled) {
        return {};
    }
    switch (shape.shapeType) {
        case ParticleShapeType::Circle:
            return Circle(shape, random, cursor);
        case ParticleShapeType::Box:
            // A box one unit across around the origin; radius plays no part.
            return {{random.Value() - 0.5f, random.Value() - 0.5f}, {0.0f, 1.0f}};
        case ParticleShapeType::Edge:
            return Edge(shape, random, cursor);
        case ParticleShapeType::MeshEdges:
            return MeshEdges(shape, random, cursor);
        case ParticleShapeType::Cone:
            break;
    }
    return Cone(shape, random);
}

}  // namespace

ShapeSample SampleShape(const ShapeModule& shape, Random& random, const SpawnCursor& cursor) {
    ShapeSample sample = Place(shape, random, cursor);
    const float amount = std::clamp(shape.randomDirection, 0.0f, 1.0f);
    if (amount > 0.0f) {
        const Vec2 any = UnitAt(random.Range(0.0f, 360.0f));
        const Vec2 mixed = sample.direction * (1.0f - amount) + any * amount;
        // Opposite directions mixed half and half cancel out, leaving nothing to normalize, so the
        // random direction is used alone.
        sample.direction = mixed.LengthSquared() > 1e-8f ? mixed.Normalized() : any;
    }
    return sample;
}
