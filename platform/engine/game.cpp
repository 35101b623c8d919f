/*
 * Builds the services in dependency order, drives them once per frame, and takes them down with
 * the scene first. A thread-local pointer names the thread's current game, and each game remembers
 * the one before it, so nested games should end in reverse order.
 */
#include "platform/engine/game.h"

#include "platform/audio/null_audio_device.h"

namespace {
thread_local Game* currentGame = nullptr;

std::unique_ptr<PreferenceStore> OpenStore(const std::string& path, Log& log) {
    return path.empty() ? PreferenceStore::InMemory(log) : PreferenceStore::OpenProfile(path, log);
}
}  // namespace

Game::Game(const Settings& settings) : random_(settings.seed), physics_(std::make_unique<PhysicsWorld>()) {
    // The log captures before anything else can write to it.
    if (settings.captureLog) {
        log_.Capture(false);
    }
    store_ = OpenStore(settings.profilePath, log_);
    // Puts the silent device in place, so audio() has something to return before the scene exists.
    SetAudio(nullptr);
    scene_ = std::make_unique<Scene>(clock_);
    previous_ = currentGame;
    currentGame = this;
}

Game::~Game() {
    // Components go while store, audio and Current() still work; the flush after it then saves
    // what they wrote on the way out.
    scene_.reset();
    store_->Flush();
    if (currentGame == this) {
        currentGame = previous_;
    }
}

void Game::Step(double frameSeconds) {
    pointer_.Latch();
    backKey_.Latch();
    clock_.BeginFrame(frameSeconds);
    scene_->RunPendingStarts();
    // Runs zero or more times a frame, depending on the time the clock has gathered.
    while (clock_.TakeFixedStep()) {
        scene_->FixedUpdate();
        physics_->Step(static_cast<float>(Clock::FIXED_STEP));
        scene_->routines().ResumeFixedStep();
    }
    clock_.EndFixedSteps();
    // Starts what the fixed steps added, before Update runs.
    scene_->RunPendingStarts();
    scene_->Update();
    scene_->routines().ResumeFrame();
    scene_->LateUpdate();
    scene_->FlushDestroys();
    store_->Tick(clock_.realtimeSinceStartup());
}

void Game::SetFocus(bool focused) {
    scene_->BroadcastFocus(focused);
    if (!focused) {
        store_->Flush();
    }
}

void Game::SetAudio(std::unique_ptr<AudioDevice> device) {
    audio_ = device != nullptr ? std::move(device) : std::make_unique<NullAudioDevice>(&clock_);
}

Game* Game::Current() {
    return currentGame;
}
