#pragma once

#include "platform/core/color.h"
#include "platform/render/particle_system.h"

// The looks of the game's particle effects. Each sets every module of the given system (whatever it held
// before) and returns it; the pooled effects, the swipe line and the fireworks are built from these.
// Burst effects simulate in world space, so a pooled effect moved to its next use leaves the particles
// of the last one where they were, and they wait for Play rather than playing when switched on.
class ParticlePresets {
public:
    // Coloured bits flying apart and tumbling down: a block blown to pieces.
    static ParticleSystem& ExplodePieces(ParticleSystem& system, Color color);
    // Hot streaks shooting out and cooling: impacts, coins, blasts.
    static ParticleSystem& SparkStreaks(ParticleSystem& system, Color color = {1.0f, 0.85f, 0.4f, 1.0f});
    // A low puff kicked up where a block lands.
    static ParticleSystem& DustPuff(ParticleSystem& system, Color color = {0.8f, 0.74f, 0.64f, 0.75f});
    // A soft, rising cloud: a monster vanishing, a laser's tip.
    static ParticleSystem& SmokePuff(ParticleSystem& system, Color color = {0.55f, 0.55f, 0.58f, 0.85f});
    // A white ring of smoke blown outwards, for something that pops into view.
    static ParticleSystem& WhiteSmokeAppear(ParticleSystem& system);
    // A firework shell: a round burst of streaks in colours between the two, slowing, falling and fading.
    static ParticleSystem& FireworkShell(ParticleSystem& system, Color first = {1.0f, 0.35f, 0.45f, 1.0f},
                                         Color second = {1.0f, 0.85f, 0.3f, 1.0f});
    // One bright glow that swells and fades: lightning striking, something appearing.
    static ParticleSystem& AppearFlash(ParticleSystem& system, Color color = {1.0f, 1.0f, 0.85f, 0.9f});
    // Spinning stars twinkling out and shrinking away.
    static ParticleSystem& StarSparkle(ParticleSystem& system, Color color = {1.0f, 0.95f, 0.6f, 1.0f});
    // A steady glitter along a segment (an edge of radius 1: scale x by half the segment's length).
    static ParticleSystem& LineSparkle(ParticleSystem& system);
    // A steady glitter where the finger is.
    static ParticleSystem& FingerSparkle(ParticleSystem& system);
    // Sparks thrown to both sides of a cut (an edge of radius 1 like the line's).
    static ParticleSystem& CutParticles(ParticleSystem& system);
    // Crumbs from the outline of a cut piece; give the outline in `shape.mesh` before playing.
    static ParticleSystem& MeshEdgeBurst(ParticleSystem& system, Color color = {1.0f, 1.0f, 1.0f, 1.0f});
};
