/*
 * Starts one level in a headless game of its own and copies a rendered frame into the returned
 * picture. The steps run in a fixed order: wait out the start-up, activate the level, let its
 * appearance pass, reveal the hint if asked, then render. Each failure returns early with its
 * reason in `error`, and the par is kept once the level has started.
 */
#include "tools/level_picture.h"

#include <memory>
#include <numbers>

#include "base/game_tables.h"
#include "flow/controller.h"
#include "flow/game_controller.h"
#include "level/hints/hint.h"
#include "level/level_map.h"
#include "localisation/language_manager.h"
#include "platform/engine/game.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/window.h"
#include "profile/pref_info.h"
#include "shell/game_renderer.h"
#include "shell/game_scene.h"
#include "tools/level_session.h"
#include "tools/player_hand.h"

namespace {

// Returns the reason the hint cannot be shown, or an empty string on success. The empty-hint test
// comes first because the stored index is the last segment, `Count() - 1`, which would be -1 with
// no segments.
std::string ShowWholeHint(LevelMap& map, GameMode mode, int number) {
    if (!map.hint || map.hint->Count() == 0) {
        return "the level has no hint";
    }
    PrefInfo::SetLevelSingleHint(number, mode, map.hint->Count() - 1);
    if (!map.hint->ShowNext()) {
        return "the hint cannot be shown";
    }
    // Revealed segments pulse; the next frame draws them at the top of the pulse, fully opaque.
    map.hint->angle = std::numbers::pi_v<float> / 2.0f - Hint::PULSE_STEP;
    return {};
}

}  // namespace

LevelPicture LevelPicture::Draw(const std::filesystem::path& levelFolder, GameMode mode, int number,
                                bool withHint) {
    LevelPicture picture;
    const std::string name = std::string(ToString(mode)) + " " + std::to_string(number);
    // Checked before the game is built, since the number is used below to fetch a level record.
    if (number < 1 || number > GameTables::GetTotalLevel(mode)) {
        picture.error = "the game has no level " + name;
        return picture;
    }
    Game game(Game::Settings{.profilePath = "", .seed = 0, .captureLog = true});
    LanguageManager language;
    const GameScene scene = GameScene::Build(game, levelFolder);
    PlayerHand hand(game);
    hand.Wait(LevelSession::START_UP_SECONDS);
    // Drops what the start-up logged, so that `LastError` can only report an error that came after
    // it.
    game.log().ClearLines();
    scene.controller->ActiveGame(GameTables::LevelRecord(mode, number));
    LevelMap* map = PlayerHand::LevelInPlay();
    const LevelData* started = scene.flow->selectedLevelData.get();
    // The game may have nothing selected or have picked another level, so mode and number are both
    // compared.
    const bool isStarted = started != nullptr && started->mode == mode && started->level == number;
    if (!isStarted || !scene.flow->isLevelAvailable || map == nullptr) {
        picture.error = LevelSession::LastError(game.log());
        return picture;
    }
    picture.par = map->totalPossibleSlice;
    hand.Wait(APPEARANCE_SECONDS);
    if (withHint) {
        if (std::string problem = ShowWholeHint(*map, mode, number); !problem.empty()) {
            picture.error = problem;
            return picture;
        }
        // The hint's new state and pulse angle take effect in this one frame; more frames would
        // move the pulse past its top.
        hand.Frames(1);
    }
    const std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen(Window::Settings{}.size);
    if (!device) {
        picture.error = "no offscreen frame could be made";
        return picture;
    }
    GameRenderer renderer(*device);
    renderer.Render(game);
    picture.size = device->OutputSize();
    picture.pixels = device->ReadPixels();
    if (picture.pixels.empty()) {
        picture.error = "the renderer kept no pixels";
    }
    return picture;
}
