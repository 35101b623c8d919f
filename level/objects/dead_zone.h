#pragma once

#include "base/block_type.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"

// A hazard zone: destroys the blocks and star boxes of its colour that enter it and lets all others pass.
class DeadZone : public ComponentBase<DeadZone> {
public:
    BlockType type = BlockType::Blue;
    // The theme colour its pictures are tinted with.
    Color mainColor;

    void Reflect(FieldVisitor& visitor) override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};
