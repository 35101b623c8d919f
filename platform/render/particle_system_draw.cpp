/*
 * Draws the live particles as one batch of quads, reading the simulation state without changing
 * it. For each particle, Draw works out colour and size from its age, takes position and velocity
 * to the world, and hands them to AddStreak for moving particles in stretched mode or to AddTurned
 * for the rest.
 */
#include <cmath>

#include "platform/render/color_math.h"
#include "platform/render/particle_system.h"
#include "platform/scene/node.h"

namespace {

constexpr float PI = 3.14159265358979f;

struct Picture {
    Vec2 uvMin{0.0f, 0.0f};
    Vec2 uvMax{1.0f, 1.0f};
};

// Corners go top left, top right, bottom right, bottom left, so the picture stands upright at no turn.
void AddTurned(DrawList& list, Vec2 at, Vec2 half, float degrees, Color color, const Picture& picture) {
    const float radians = degrees * PI / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // The half extents laid along the turned axes; at no turn they are (half.x, 0) and (0,
    // half.y).
    const Vec2 across{cosine * half.x, sine * half.x};
    const Vec2 up{-sine * half.y, cosine * half.y};
    const Vec2 corners[4] = {at - across + up, at + across + up, at + across - up, at - across - up};
    list.Quad(corners, color, picture.uvMin, picture.uvMax);
}

// A streak from behind the particle up to it; the picture runs from tail (left) to head (right).
void AddStreak(DrawList& list, Vec2 head, Vec2 velocity, Vec2 size, const ParticleRendererModule& renderer,
               Color color, const Picture& picture) {
    // The speed must not be zero, since it divides the velocity; Draw sends near-still particles
    // to AddTurned.
    const float speed = velocity.Length();
    const Vec2 along = velocity / speed;
    // A size of 0.5 with length scale 2, at speed 10 with velocity scale 0.1, gives a streak 1 + 1
    // = 2 long.
    const float length = size.x * renderer.lengthScale + speed * renderer.velocityScale;
    const Vec2 side = Vec2{-along.y, along.x} * (size.y * 0.5f);
    const Vec2 tail = head - along * length;
    const Vec2 corners[4] = {tail + side, head + side, head - side, tail - side};
    list.Quad(corners, color, picture.uvMin, picture.uvMax);
}

}  // namespace

void ParticleSystem::Draw(DrawContext& context) const {
    if (particles_.empty()) {
        return;
    }
    const SpriteFrame* frame = renderer.sprite.empty() ? nullptr : context.sprites.Find(renderer.sprite);
    // Without a frame the whole unit square is used, with texture 0.
    const Picture picture = frame != nullptr ? Picture{frame->uvMin, frame->uvMax} : Picture{};
    context.list.Begin(sortKey(), frame != nullptr ? frame->texture : 0, renderer.blend);
    const Affine2 toWorld = SimulationToWorld();
    // Only horizontal particles turn with the node; the others keep their own rotation on screen.
    const float nodeTurn =
        renderer.renderMode == ParticleRenderMode::Horizontal ? transform().rotation() : 0.0f;
    const Vec2 drift = velocityOverLifetime.enabled ? velocityOverLifetime.velocity : Vec2{};
    for (const Particle& particle : particles_) {
        const float age = particle.NormalizedAge();
        const Color color = colorOverLifetime.enabled
                                ? MultiplyColor(particle.color, LerpColor(colorOverLifetime.start,
                                                                          colorOverLifetime.end, age))
                                : particle.color;
        const float grow =
            sizeOverLifetime.enabled
                ? sizeOverLifetime.start + (sizeOverLifetime.end - sizeOverLifetime.start) * age
                : 1.0f;
        // Growing from 1 to 3, a particle halfway through its life is drawn at twice its start
        // size.
        const Vec2 size = particle.size * grow;
        const Vec2 at = toWorld.Apply(particle.position);
        // The drift is not part of the stored velocity, so it is added again here to point streaks
        // along the real movement.
        const Vec2 velocity = toWorld.ApplyVector(particle.velocity + drift);
        if (renderer.renderMode == ParticleRenderMode::Stretched && velocity.LengthSquared() > 1e-10f) {
            AddStreak(context.list, at, velocity, size, renderer, color, picture);
        } else {
            AddTurned(context.list, at, size * 0.5f, particle.rotation + nodeTurn, color, picture);
        }
    }
}
