#pragma once

#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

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
    virtual void Active(Vec2 position, Color color) = 0;
    void Deactive() { node().SetActive(false); }
};
