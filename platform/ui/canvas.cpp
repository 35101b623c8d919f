/*
 * Holds one canvas size per thread and replaces it only with a usable one.
 */
#include "platform/ui/canvas.h"

#include <string>

#include "platform/log/log.h"
#include "platform/render/camera.h"

namespace {

thread_local Vec2 currentSize = Canvas::REFERENCE_SIZE;

}  // namespace

Vec2 Canvas::CurrentSize() {
    return currentSize;
}

void Canvas::SetCurrentSize(Vec2 size) {
    // Written as a negated test so that NaN, which fails each comparison, is turned away along
    // with zero and negative sizes.
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        Log::Current().Error("Canvas size " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                             " ignored; the interface keeps its last size");
        return;
    }
    currentSize = size;
}

Vec2 Canvas::SizeFor(PixelSize output) {
    return Camera::CanvasSize(Camera::ViewportFor(output));
}
