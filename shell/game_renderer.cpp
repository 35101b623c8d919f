/*
 * Sets the camera's size, the canvas size and the text language before drawing each frame, so a
 * resized output or a new language shows on the next frame without any notification. The sprites
 * are uploaded once and released in the destructor, so the device must outlive this object. Pixel
 * conversions use the same viewport as the drawing, which keeps presses in line with the picture.
 */
#include "shell/game_renderer.h"

#include "content/game_sprites.h"
#include "localisation/language.h"
#include "platform/engine/game.h"
#include "platform/render/camera.h"
#include "platform/render/png_writer.h"
#include "platform/ui/canvas.h"
#include "profile/pref_info.h"

GameRenderer::GameRenderer(RenderDevice& device) : device_(device), text_(&device) {
    PaintGameSprites(sprites_);
    sprites_.Upload(device_);
}

GameRenderer::~GameRenderer() {
    sprites_.Release(device_);
}

void GameRenderer::Render(Game& game) {
    if (Camera* camera = Camera::Main()) {
        const PixelRect viewport = Camera::ViewportFor(device_.OutputSize());
        // Both sides are cast because whole-number division would turn 1080 / 1920 into 0 instead
        // of 0.5625.
        camera->orthographicSize = Camera::OrthographicSizeFor(static_cast<float>(viewport.width) /
                                                               static_cast<float>(viewport.height));
    }
    Canvas::SetCurrentSize(Canvas::SizeFor(device_.OutputSize()));
    if (const int32_t language = PrefInfo::GetLanguage(); language != language_) {
        language_ = language;
        // A language number without a name falls back to English.
        text_.SetLanguage(LanguageName(language).value_or("EN"));
    }
    scene_.Render(game.scene(), device_, sprites_, game.clock().realtimeSinceStartup(), &text_);
}

std::optional<std::string> GameRenderer::Screenshot(const std::filesystem::path& file) {
    return SaveScreenshot(device_, file.string());
}

Vec2 GameRenderer::PixelToWorld(Vec2 pixel) const {
    const Camera* camera = Camera::Main();
    return camera != nullptr ? camera->PixelToWorld(pixel, Camera::ViewportFor(device_.OutputSize())) : pixel;
}

Vec2 GameRenderer::PixelToCanvas(Vec2 pixel) const {
    return Camera::PixelToCanvas(pixel, Camera::ViewportFor(device_.OutputSize()));
}
