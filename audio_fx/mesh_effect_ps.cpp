/*
 * Plays one particle system in two ways: along the edges of a destroyed piece, or in the shape it
 * woke with. The mesh form overwrites the system's shape and start sizes, so Awake saves both
 * first and the colour form puts them back before playing. Both forms place the node through
 * EffectAbstract and do no more when there is no system.
 */
#include "audio_fx/mesh_effect_ps.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/particle_system.h"
#include "platform/slicer/piece_mesh.h"

void MeshEffectPS::Awake() {
    ParticleEffect::Awake();
    if (const ParticleSystem* system = ps.Get()) {
        restingShape_ = system->shape;
        restingMain_ = system->main;
        rested_ = true;
    }
}

void MeshEffectPS::Active(Vec2 position, Color color) {
    EffectAbstract::Active(position);
    ParticleSystem* system = ps.Get();
    if (system == nullptr) {
        return;
    }
    // Undoes what an earlier mesh use changed; without a saved state the system is left as it is.
    if (rested_) {
        system->shape = restingShape_;
        system->main.startSize3D = restingMain_.startSize3D;
        system->main.startSizeX = restingMain_.startSizeX;
        system->main.startSizeY = restingMain_.startSizeY;
    }
    system->main.startColor = MinMaxColor(color);
    system->Play();
}

void MeshEffectPS::Active(Vec2 position, const PieceMesh& mesh) {
    EffectAbstract::Active(position);
    ParticleSystem* system = ps.Get();
    if (system == nullptr) {
        return;
    }
    // The vertices go through the piece's transform, so the outline carries its position, turn and
    // scale.
    const Transform& placement = mesh.transform();
    std::vector<Vec2> outline;
    outline.reserve(mesh.mesh.vertices.size());
    for (Vec2 vertex : mesh.mesh.vertices) {
        outline.push_back(placement.TransformPoint(vertex));
    }
    system->shape.shapeType = ParticleShapeType::MeshEdges;
    system->shape.mesh = std::move(outline);
    system->shape.radiusMode = ParticleSpawnMode::Random;

    // Crumbs keep their shape on a piece squeezed along one axis.
    const Vec2 scale = placement.lossyScale();
    float height = CRUMB_SIZE;
    if (scale.x != 0.0f && scale.y != 0.0f) {
        // A piece scaled 1 by 0.5 gets crumbs 0.2 / 0.5 = 0.4 high. The test above keeps zero out
        // of both divisions.
        height = CRUMB_SIZE / (scale.y / scale.x);
    } else {
        Log::Current().Error("Crumbs of '" + mesh.node().name + "': its piece has no size; square crumbs");
    }
    system->main.startSize3D = true;
    system->main.startSizeX = CRUMB_SIZE;
    system->main.startSizeY = height;
    system->main.startColor = MinMaxColor(mesh.fillColor);
    system->Play();
}
