/*
 * Sets up particle systems as the game's effects: single bursts for debris, sparks, smoke,
 * fireworks and flashes, and two steady streams. Each preset begins with OneShot or Stream, which
 * reset the system, and then fills in shape, launch values, changes over a particle's life and
 * renderer. The reset has to come first, since it wipes whatever was set before it. Presets only
 * configure: both starting helpers turn playOnAwake off, and each preset returns the system it was
 * given so that the caller can go on with it.
 */
#include "content/particle_presets.h"

#include "content/sorting_layer.h"

namespace {

constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
// Only the alpha differs from WHITE, so a fade between the two leaves red, green and blue at 1
// throughout.
constexpr Color CLEAR_WHITE{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Color ICE{0.75f, 0.9f, 1.0f, 1.0f};

// Every module back to its defaults, keeping only where the system draws.
void Reset(ParticleSystem& system) {
    // Presets name only what differs from the defaults. Without this, a stretched renderer or
    // separate width and height from an earlier preset would show up in the next one.
    system.main = {};
    system.emission = {};
    system.shape = {};
    system.velocityOverLifetime = {};
    system.colorOverLifetime = {};
    system.sizeOverLifetime = {};
    system.rotationOverLifetime = {};
    system.renderer = {};
    // The usual layer; Stream and CutParticles replace it after the reset.
    system.sortingLayer = SortingLayer::Effects;
}

// Played by hand, once: a burst at the start of a short cycle.
void OneShot(ParticleSystem& system, float duration, int minCount, int maxCount) {
    Reset(system);
    // Every preset passes a duration longer than its longest particle life, for example 2.0
    // against 1.7 seconds in FireworkShell, so the last particle is gone before the cycle ends.
    system.main.duration = duration;
    system.main.looping = false;
    system.main.playOnAwake = false;
    system.main.simulationSpace = ParticleSimulationSpace::World;
    // The cap equals the largest possible burst, so a full burst fits.
    system.main.maxParticles = maxCount;
    // With no steady rate, all particles come from the one burst at time zero.
    system.emission.rateOverTime = 0.0f;
    system.emission.bursts = {ParticleBurst(0.0f, minCount, maxCount)};
}

// Switched on and off by the swipe, emitting all the while.
void Stream(ParticleSystem& system, float rate, int maxParticles) {
    Reset(system);
    // Unlike OneShot, this leaves looping at the module's default.
    system.main.duration = 1.0f;
    system.main.playOnAwake = false;
    system.main.simulationSpace = ParticleSimulationSpace::World;
    system.main.maxParticles = maxParticles;
    system.emission.rateOverTime = rate;
    system.sortingLayer = SortingLayer::SwipeLine;
}

// How each particle sets off: how long it lives, how fast, how big and in what colour it starts, and how
// much gravity and drag bend its flight. The size stays the module's own where width and height are
// picked apart (Oblong).
struct Start {
    MinMaxFloat lifetime;
    MinMaxFloat speed;
    // Launch writes the size every time, so a preset that names none must hand back the default
    // that Reset has just restored.
    MinMaxFloat size = MainModule{}.startSize;
    MinMaxColor color;
    float gravity = 0.0f;
    float drag = 0.0f;
};

// Writes all six values, including those a preset leaves out, so gravity and drag that are not
// named become zero.
void Launch(ParticleSystem& system, const Start& start) {
    MainModule& main = system.main;
    main.startLifetime = start.lifetime;
    main.startSpeed = start.speed;
    main.startSize = start.size;
    main.startColor = start.color;
    main.gravityModifier = start.gravity;
    main.drag = start.drag;
}

// Bits longer one way than the other.
void Oblong(ParticleSystem& system, MinMaxFloat width, MinMaxFloat height) {
    // The two ranges below belong with this flag; ExplodePieces, for one, gets bits 0.08 to 0.2
    // wide and 0.06 to 0.14 high.
    system.main.startSize3D = true;
    system.main.startSizeX = width;
    system.main.startSizeY = height;
}

// The fade starts from plain white, so a particle's own colour comes from startColor and a preset
// chooses only what it fades towards.
void FadeOut(ParticleSystem& system, Color end = CLEAR_WHITE) {
    system.colorOverLifetime = {true, WHITE, end};
}

// The values are factors on the starting size: with 0.5 and 1.5, a puff of 0.4 grows from 0.2 to
// 0.6.
void Grow(ParticleSystem& system, float start, float end) {
    system.sizeOverLifetime = {true, start, end};
}

// Each particle starts at a random angle and gets a rate between minus and plus the given speed,
// so some turn left, some right and some hardly at all.
void Spin(ParticleSystem& system, float degreesPerSecond) {
    system.main.startRotation = {0.0f, 360.0f};
    system.rotationOverLifetime = {true, {-degreesPerSecond, degreesPerSecond}};
}

// Brings its own picture and additive blending, so presets that use it need no Glow. A Glow call
// afterwards would replace the spark but leave the stretched mode on.
void Streaks(ParticleSystem& system, float lengthScale, float velocityScale) {
    system.renderer.renderMode = ParticleRenderMode::Stretched;
    system.renderer.sprite = "spark";
    system.renderer.blend = BlendMode::Additive;
    system.renderer.lengthScale = lengthScale;
    system.renderer.velocityScale = velocityScale;
}

void Glow(ParticleSystem& system, const char* sprite) {
    system.renderer.sprite = sprite;
    system.renderer.blend = BlendMode::Additive;
}

void Circle(ParticleSystem& system, float radius, float thickness = 1.0f) {
    system.shape.shapeType = ParticleShapeType::Circle;
    system.shape.radius = radius;
    system.shape.radiusThickness = thickness;
}

void Edge(ParticleSystem& system, float randomDirection) {
    system.shape.shapeType = ParticleShapeType::Edge;
    // The radius is fixed, so an edge of another length has to come from scaling, as DustPuff does
    // with shapeScale.
    system.shape.radius = 1.0f;
    system.shape.randomDirection = randomDirection;
}

// The target white carries the colour's own alpha, so only the hue gets paler. With 0.35, a red of
// 0.4 becomes 0.4 + 0.35 * 0.6 = 0.61.
Color Lighter(Color color, float amount) {
    return LerpColor(color, {1.0f, 1.0f, 1.0f, color.a}, amount);
}

}  // namespace

ParticleSystem& ParticlePresets::ExplodePieces(ParticleSystem& system, Color color) {
    OneShot(system, 1.5f, 24, 32);
    Circle(system, 0.25f);
    // No size is given, because Oblong sets width and height below. The colour range runs from the
    // given colour to a paler one, so the bits do not all look alike.
    Launch(system, {.lifetime = {0.7f, 1.1f},
                    .speed = {3.0f, 7.0f},
                    .color = {color, Lighter(color, 0.35f)},
                    .gravity = 1.2f,
                    .drag = 0.8f});
    Oblong(system, {0.08f, 0.2f}, {0.06f, 0.14f});
    Spin(system, 540.0f);
    FadeOut(system);
    Grow(system, 1.0f, 0.4f);
    system.renderer.sprite = "white";
    return system;
}

ParticleSystem& ParticlePresets::SparkStreaks(ParticleSystem& system, Color color) {
    OneShot(system, 1.0f, 14, 20);
    Circle(system, 0.05f);
    Launch(system, {.lifetime = {0.25f, 0.5f},
                    .speed = {5.0f, 10.0f},
                    .size = {0.06f, 0.09f},
                    .color = color,
                    .gravity = 0.4f,
                    .drag = 3.0f});
    // Red stays full while green and blue drop, so the sparks turn orange as they fade.
    FadeOut(system, {1.0f, 0.6f, 0.3f, 0.0f});
    Grow(system, 1.0f, 0.3f);
    Streaks(system, 1.5f, 0.05f);
    return system;
}

ParticleSystem& ParticlePresets::DustPuff(ParticleSystem& system, Color color) {
    OneShot(system, 1.0f, 5, 8);
    Edge(system, 0.5f);
    system.shape.shapeScale = {0.15f, 1.0f};
    // Slightly negative gravity lets the dust drift upwards, while the strong drag soon uses up
    // its starting speed.
    Launch(system, {.lifetime = {0.45f, 0.8f},
                    .speed = {0.6f, 1.6f},
                    .size = {0.22f, 0.4f},
                    .color = color,
                    .gravity = -0.02f,
                    .drag = 4.0f});
    Spin(system, 60.0f);
    FadeOut(system);
    Grow(system, 0.5f, 1.5f);
    system.renderer.sprite = "smoke";
    return system;
}

ParticleSystem& ParticlePresets::SmokePuff(ParticleSystem& system, Color color) {
    OneShot(system, 1.5f, 10, 14);
    Circle(system, 0.3f);
    // Lighter than DustPuff: the upward pull is four times as strong and the drag is lower, so the
    // smoke rises further.
    Launch(system, {.lifetime = {0.7f, 1.2f},
                    .speed = {0.6f, 1.8f},
                    .size = {0.45f, 0.8f},
                    .color = color,
                    .gravity = -0.08f,
                    .drag = 2.5f});
    Spin(system, 45.0f);
    FadeOut(system);
    Grow(system, 0.6f, 1.6f);
    system.renderer.sprite = "smoke";
    return system;
}

ParticleSystem& ParticlePresets::WhiteSmokeAppear(ParticleSystem& system) {
    OneShot(system, 1.0f, 14, 14);
    // Thickness 0 keeps the particles on the rim, and BurstSpread shares them out around it, so
    // the smoke opens as a ring. The count is 14 at both ends, which makes each ring equally
    // dense.
    Circle(system, 0.25f, 0.0f);
    system.shape.arcMode = ParticleSpawnMode::BurstSpread;
    Launch(system, {.lifetime = {0.5f, 0.75f},
                    .speed = {1.8f, 2.4f},
                    .size = {0.35f, 0.55f},
                    .color = Color{1.0f, 1.0f, 1.0f, 0.9f},
                    .drag = 5.0f});
    Spin(system, 90.0f);
    FadeOut(system);
    Grow(system, 0.8f, 1.6f);
    system.renderer.sprite = "smoke";
    return system;
}

ParticleSystem& ParticlePresets::FireworkShell(ParticleSystem& system, Color first, Color second) {
    OneShot(system, 2.0f, 70, 90);
    Circle(system, 0.1f);
    Launch(system, {.lifetime = {1.1f, 1.7f},
                    .speed = {2.5f, 5.0f},
                    .size = {0.05f, 0.08f},
                    .color = {first, second},
                    .gravity = 0.25f,
                    .drag = 1.5f});
    FadeOut(system);
    Grow(system, 1.0f, 0.5f);
    Streaks(system, 1.0f, 0.06f);
    return system;
}

ParticleSystem& ParticlePresets::AppearFlash(ParticleSystem& system, Color color) {
    OneShot(system, 0.5f, 1, 1);
    // A single particle without speed needs no shape to place or aim it. It swells from 0.4 to 1.3
    // times its size of 2.2, that is from 0.88 to 2.86.
    system.shape.enabled = false;
    Launch(system, {.lifetime = 0.25f, .speed = 0.0f, .size = 2.2f, .color = color});
    FadeOut(system);
    Grow(system, 0.4f, 1.3f);
    Glow(system, "soft_circle");
    return system;
}

ParticleSystem& ParticlePresets::StarSparkle(ParticleSystem& system, Color color) {
    OneShot(system, 1.0f, 8, 12);
    Circle(system, 0.35f);
    Launch(system, {.lifetime = {0.5f, 0.9f},
                    .speed = {0.4f, 1.4f},
                    .size = {0.12f, 0.26f},
                    .color = color,
                    .drag = 1.5f});
    Spin(system, 220.0f);
    FadeOut(system);
    // Shrinking to zero as well as fading lets the stars twinkle out instead of vanishing at full
    // size.
    Grow(system, 1.0f, 0.0f);
    Glow(system, "star");
    return system;
}

ParticleSystem& ParticlePresets::LineSparkle(ParticleSystem& system) {
    // At 60 a second and at most 0.4 seconds of life, about 24 particles are alive at once, far
    // below the cap of 200.
    Stream(system, 60.0f, 200);
    Edge(system, 1.0f);
    Launch(system,
           {.lifetime = {0.2f, 0.4f}, .speed = {0.1f, 0.5f}, .size = {0.04f, 0.09f}, .color = {ICE, WHITE}});
    FadeOut(system);
    Grow(system, 1.0f, 0.0f);
    Glow(system, "soft_circle");
    return system;
}

ParticleSystem& ParticlePresets::FingerSparkle(ParticleSystem& system) {
    // About 18 particles are alive at once here, from 40 a second living at most 0.45 seconds.
    Stream(system, 40.0f, 100);
    Circle(system, 0.08f);
    Launch(
        system,
        {.lifetime = {0.25f, 0.45f}, .speed = {0.3f, 0.9f}, .size = {0.08f, 0.16f}, .color = {ICE, WHITE}});
    FadeOut(system);
    Grow(system, 1.0f, 0.0f);
    Glow(system, "soft_circle");
    return system;
}

ParticleSystem& ParticlePresets::CutParticles(ParticleSystem& system) {
    OneShot(system, 1.0f, 36, 48);
    // Has to follow OneShot, whose reset puts the system on the Effects layer.
    system.sortingLayer = SortingLayer::SwipeLine;
    Edge(system, 0.85f);
    Launch(system, {.lifetime = {0.3f, 0.6f},
                    .speed = {1.5f, 4.0f},
                    .size = {0.04f, 0.06f},
                    .color = WHITE,
                    .gravity = 0.6f,
                    .drag = 2.5f});
    // The end colour loses more red than blue, so the streaks cool to a pale blue as they fade.
    FadeOut(system, {0.7f, 0.85f, 1.0f, 0.0f});
    Streaks(system, 1.0f, 0.05f);
    return system;
}

ParticleSystem& ParticlePresets::MeshEdgeBurst(ParticleSystem& system, Color color) {
    OneShot(system, 1.0f, 40, 50);
    // Only the kind of shape is chosen here; the preset does not set the mesh whose edges are
    // used.
    system.shape.shapeType = ParticleShapeType::MeshEdges;
    Launch(system, {.lifetime = {0.4f, 0.8f}, .speed = {0.3f, 1.0f}, .color = color, .gravity = 0.3f});
    // Equal, fixed sides make every bit a square of 0.2, which then shrinks to nothing.
    Oblong(system, 0.2f, 0.2f);
    Spin(system, 180.0f);
    FadeOut(system);
    Grow(system, 1.0f, 0.0f);
    system.renderer.sprite = "white";
    return system;
}
