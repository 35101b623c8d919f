#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

class PieceMesh;

// Base of every pooled visual effect. An instance is in use while `IsActive`; the pool hands out the
// first one that is not.
class EffectAbstract : public Component {
public:
    virtual bool IsActive() const { return node().activeSelf(); }
    virtual void Active(Vec2 position) {
        transform().SetPosition(position);
        node().SetActive(true);
    }
    // `strength` scales kinds that use it (impact dust); the others ignore it.
    virtual void Active(Vec2 position, float strength) {
        (void)strength;
        Active(position);
    }
    // Kinds that show a picture (a flying icon) take it here; the others have nothing to show.
    virtual void Active(Vec2 position, Color color, const std::string& sprite, bool playSFX) {
        (void)position;
        (void)color;
        (void)sprite;
        (void)playSFX;
    }
    virtual void Active(Vec2 position, Color color) = 0;
    // A cut piece's shape (edges in its node's space, its fill colour) for kinds that trace it.
    virtual void Active(Vec2 position, const PieceMesh& mesh) {
        (void)position;
        (void)mesh;
    }
    void Deactive() { node().SetActive(false); }
};
