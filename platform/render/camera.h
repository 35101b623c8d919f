#pragma once

#include "platform/core/affine2.h"
#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/render/render_device.h"
#include "platform/scene/component.h"

// An orthographic view of the world centred on its node (so shaking the node shakes the view). The view
// fills a viewport: the largest centred area of the output whose width over height is the output's,
// kept between NARROWEST_RATIO and WIDEST_RATIO, so the desktop shows the portrait game with bars while
// tall phones use all of their height.
class Camera : public ComponentBase<Camera> {
public:
    static constexpr float NARROWEST_RATIO = 0.4f;
    static constexpr float WIDEST_RATIO = 0.5625f;
    // Width of the interface canvas in canvas units; its height follows the viewport's shape.
    static constexpr float CANVAS_WIDTH = 360.0f;

    // Half the visible height, in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::FromBytes(49, 77, 121);

    ~Camera() override;
    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    // The first enabled camera of the game on this thread, or null.
    static Camera* Main();

    // The orthographic size that frames the levels for a screen of this width over height.
    static float OrthographicSizeFor(float widthOverHeight);
    static PixelRect ViewportFor(PixelSize output);

    Vec2 WorldToPixel(Vec2 world, PixelRect viewport) const {
        return WorldToPixelMatrix(viewport).Apply(world);
    }
    Vec2 PixelToWorld(Vec2 pixel, PixelRect viewport) const;
    Affine2 WorldToPixelMatrix(PixelRect viewport) const;

    // Size of the interface canvas for a viewport: CANVAS_WIDTH wide, as tall as the viewport's shape makes
    // it.
    static Vec2 CanvasSize(PixelRect viewport);
    static Vec2 CanvasToPixel(Vec2 canvas, PixelRect viewport) {
        return CanvasToPixelMatrix(viewport).Apply(canvas);
    }
    static Vec2 PixelToCanvas(Vec2 pixel, PixelRect viewport);
    // Canvas units have their origin at the bottom left of the viewport, y up.
    static Affine2 CanvasToPixelMatrix(PixelRect viewport);

private:
    void Unlist();
};
