#pragma once

#include "audio_fx/particle_effect.h"
#include "platform/render/particle_modules.h"
#include "platform/render/particle_shape.h"

// Crumbs from a destroyed piece: from the piece's own outline when given its mesh, else around the point.
class MeshEffectPS : public ComponentBase<MeshEffectPS, ParticleEffect> {
public:
    static constexpr float CRUMB_SIZE = 0.2f;

    void Awake() override;

    using EffectAbstract::Active;
    void Active(Vec2 position, Color color) override;
    void Active(Vec2 position, const PieceMesh& mesh) override;

private:
    // The template's own shape and sizes, for the uses without a mesh after one with.
    ShapeModule restingShape_;
    MainModule restingMain_;
    bool rested_ = false;
};
