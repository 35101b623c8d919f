/*
 * Keeps a list of enabled cameras for each thread and converts between world units, canvas units
 * and output pixels. ViewportFor first picks the part of the output to draw in; that rectangle
 * then goes into the matrix functions. Pixel to world and pixel to canvas are the inverses of the
 * forward matrices, so both directions agree.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/scene/node.h"

namespace {

// Enabled cameras, oldest first.
std::vector<Camera*>& EnabledCameras() {
    // One list per thread, so games running on different threads do not see each other's cameras.
    thread_local std::vector<Camera*> cameras;
    return cameras;
}

struct AspectSize {
    float ratio;
    float size;
};

// Screen shapes the levels were framed for, checked in this order.
constexpr std::array<AspectSize, 6> ASPECT_SIZES = {{
    {0.5625f, 5.0f},
    {0.625f, 5.0f},
    {0.5f, 5.23f},
    {0.42857143f, 6.12f},
    {0.46153846f, 5.82f},
    {0.75f, 5.0f},
}};
// Neighbouring bands overlap, so the order of the table decides: 0.447 lies nearer to 0.4615 but
// matches 0.4286 first and gets 6.12. A ratio outside the bands, such as 0.4, gets 5.2.
constexpr float ASPECT_TOLERANCE = 0.02f;
constexpr float OTHER_ASPECT_SIZE = 5.2f;

// A uniform scale with y flipped (pixel rows grow downwards), then a move.
Affine2 FlipScaleTranslate(float scale, Vec2 translation) {
    return {scale, 0.0f, 0.0f, -scale, translation.x, translation.y};
}

}  // namespace

// Keeps a destroyed camera from staying in the list as a dangling pointer; Unlist does nothing for
// one that is not listed.
Camera::~Camera() {
    Unlist();
}

void Camera::Reflect(FieldVisitor& visitor) {
    visitor.Field("orthographicSize", orthographicSize);
    visitor.Field("backgroundColor", backgroundColor);
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    Unlist();
}

void Camera::Unlist() {
    std::erase(EnabledCameras(), this);
}

// A camera that is disabled and enabled again goes to the back, so another enabled one takes over
// as the main camera.
Camera* Camera::Main() {
    const auto& cameras = EnabledCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::OrthographicSizeFor(float widthOverHeight) {
    for (const AspectSize& entry : ASPECT_SIZES) {
        if (std::abs(widthOverHeight - entry.ratio) <= ASPECT_TOLERANCE) {
            return entry.size;
        }
    }
    return OTHER_ASPECT_SIZE;
}

// An output of 1920 x 1080 is too wide: the width becomes 607.5, rounded to 608, and starts at x =
// 656. One of 400 x 1200 is too narrow: the height becomes 1000 and starts at y = 100. Empty
// outputs return early to avoid dividing by zero, with negative sizes raised to 0.
PixelRect Camera::ViewportFor(PixelSize output) {
    if (output.width <= 0 || output.height <= 0) {
        return {0, 0, std::max(output.width, 0), std::max(output.height, 0)};
    }
    const float ratio = static_cast<float>(output.width) / static_cast<float>(output.height);
    if (ratio > WIDEST_RATIO) {
        const int width = static_cast<int>(std::lround(output.height * WIDEST_RATIO));
        return {(output.width - width) / 2, 0, width, output.height};
    }
    if (ratio < NARROWEST_RATIO) {
        const int height = static_cast<int>(std::lround(output.width / NARROWEST_RATIO));
        return {0, (output.height - height) / 2, output.width, height};
    }
    return {0, 0, output.width, output.height};
}

// With a 600 x 1000 viewport at the origin and size 5, a unit is 100 pixels. An eye at (1, 2)
// gives the move (200, 700), which puts the eye on the centre pixel (300, 500).
Affine2 Camera::WorldToPixelMatrix(PixelRect viewport) const {
    const float pixelsPerUnit = static_cast<float>(viewport.height) / (2.0f * orthographicSize);
    const Vec2 eye = transform().position();
    const Vec2 centre{viewport.x + viewport.width * 0.5f, viewport.y + viewport.height * 0.5f};
    return FlipScaleTranslate(pixelsPerUnit,
                              {centre.x - eye.x * pixelsPerUnit, centre.y + eye.y * pixelsPerUnit});
}

// Needs a viewport of non-zero height, as a scale of 0 has no inverse.
Vec2 Camera::PixelToWorld(Vec2 pixel, PixelRect viewport) const {
    return WorldToPixelMatrix(viewport).Inverse().Apply(pixel);
}

Vec2 Camera::CanvasSize(PixelRect viewport) {
    if (viewport.width <= 0) {
        return {CANVAS_WIDTH, 0.0f};
    }
    return {CANVAS_WIDTH,
            CANVAS_WIDTH * static_cast<float>(viewport.height) / static_cast<float>(viewport.width)};
}

// A 720 x 1280 viewport at the origin has 2 pixels per unit, so canvas point (180, 320) lands on
// pixel (360, 640). The move starts from the bottom edge because y is flipped.
Affine2 Camera::CanvasToPixelMatrix(PixelRect viewport) {
    const float pixelsPerUnit = static_cast<float>(viewport.width) / CANVAS_WIDTH;
    return FlipScaleTranslate(
        pixelsPerUnit, {static_cast<float>(viewport.x), static_cast<float>(viewport.y + viewport.height)});
}

Vec2 Camera::PixelToCanvas(Vec2 pixel, PixelRect viewport) {
    return CanvasToPixelMatrix(viewport).Inverse().Apply(pixel);
}
