#pragma once

#include <string_view>

#include "level/objects/pop_timer.h"
#include "platform/render/renderer.h"

class Star;

// Draws a star from its drawing state: its picture in its colour over a soft glow, breathing gently while
// it waits; once collected it swells and fades away.
class StarView : public ComponentBase<StarView, Renderer> {
public:
    static constexpr float SIZE = 1.0f;
    static constexpr float POP_TIME = 0.25f;

    StarView();
    void Draw(DrawContext& context) const override;

private:
    // The star's own picture, or the tintable star when it has none the set knows.
    std::string_view PictureOf(const Star& star, const DrawContext& context) const;

    mutable PopTimer pop_{POP_TIME};
    mutable bool reportedMissing_ = false;
};
