#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

// Shows its content, a coin counter at the top right, while the level result panel is open: the result's
// coins fly to it and it counts them in.
class ResultCoinOverlay : public ComponentBase<ResultCoinOverlay> {
public:
    Ref<Node> content;
    // The result panel's node, whose showing the content follows.
    Ref<Node> resultPanel;

    void Reflect(FieldVisitor& visitor) override;
    void LateUpdate() override;
};
