/*
 * Opens and closes the exit question and ends the game on request. Active composes the play-time
 * text once per opening, so it does not advance while the panel is up.
 */
#include "panels/exit.h"

#include <cstdlib>
#include <string>

#include "audio_fx/sound_manager.h"
#include "base/i_app_controller.h"
#include "interface/back_button.h"
#include "localisation/format_text.h"
#include "localisation/language_manager.h"
#include "platform/engine/game.h"
#include "platform/log/log.h"

void Exit::Active() {
    BackButton::Register(*this);
    SoundManager::Play(SFX::popUpOpen, 1.0f);
    node().SetActive(true);
    // Whole minutes, rounded down: 119 seconds give 1. Without a controller the text says 0.
    const int minutes =
        IAppController::Instance != nullptr ? IAppController::Instance->currentPlayTime / 60 : 0;
    text = FormatText(LanguageManager::LookUpCount("Exit_PlayTime_Text", minutes), {std::to_string(minutes)});
}

void Exit::Back() {
    PlayClose();
    SoundManager::Play(SFX::popUpClose, 1.0f);
}

void Exit::Close() {
    SoundManager::Play(SFX::clickSFX, 1.0f);
    Back();
    // Back leaves the registration made in Active alone, so closing by button has to remove it
    // here.
    BackButton::Pop(*this);
}

// The host loop ends the game after this frame, so the profile is flushed as on any other exit.
void Exit::Quit() {
    if (Game* game = Game::Current()) {
        game->RequestQuit();
        return;
    }
    // Without a running game there is no loop to stop. std::exit does not unwind the stack, so
    // destructors of local objects are skipped.
    Log::Current().Error("No running game to end; leaving at once");
    std::exit(EXIT_SUCCESS);
}
