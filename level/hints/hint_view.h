#pragma once

#include "platform/render/renderer.h"

// Draws the revealed cuts of the hint on its node: a dashed guide from end to end in the line's pulsing
// alpha, and at each end a numbered badge in the level's colour, so the player sees where to swipe and in
// which order.
class HintView : public ComponentBase<HintView, Renderer> {
public:
    static constexpr float DASH = 0.14f;
    static constexpr float GAP = 0.08f;
    static constexpr float LINE_WIDTH = 0.1f;
    static constexpr float BADGE_SIZE = 0.42f;

    HintView();
    void Draw(DrawContext& context) const override;
};
