#pragma once

#include <string_view>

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
    float PopProgress(const Star& star, double time) const;

    mutable double popStart_ = -1.0;
    mutable bool reportedMissing_ = false;
};
