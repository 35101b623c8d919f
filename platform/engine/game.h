#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_device.h"
#include "platform/core/random.h"
#include "platform/input/back_key.h"
#include "platform/input/pointer.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"
#include "platform/time/clock.h"

// One running game: log, seeded randomness, clock, input, physics world, the player's profile store and the
// scene, advanced frame by frame with Step. The window build and the headless build run the same Game;
// several games may run side by side on different threads.
class Game {
public:
    struct Settings {
        // Where the profile lives; empty keeps it in memory only.
        std::string profilePath;
        uint64_t seed = 0;
        // Keep log lines for inspection instead of printing them.
        bool captureLog = false;
    };

    explicit Game(const Settings& settings);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One frame: input latched, starts, fixed steps (FixedUpdate, the physics step with its contact
    // callbacks, then routines waiting for a step), Update, routines, LateUpdate, deferred destroys, then the
    // store's flush policy.
    void Step(double frameSeconds);
    // Focus lost or regained (a phone's app switch): components hear of it; losing focus saves the profile.
    void SetFocus(bool focused);

    // Asks the host loop to end the application after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    Log& log() { return log_; }
    Random& random() { return random_; }
    Clock& clock() { return clock_; }
    // Input sources report here; the game latches the reports at the start of each frame.
    Pointer& pointer() { return pointer_; }
    BackKey& backKey() { return backKey_; }
    PhysicsWorld& physics() { return *physics_; }
    PreferenceStore& store() { return *store_; }
    Scene& scene() { return *scene_; }
    // Silent until a real device is handed in; null goes back to silence. Clips registered with the old
    // device do not carry over.
    AudioDevice& audio() { return *audio_; }
    void SetAudio(std::unique_ptr<AudioDevice> device);

    // The game running on this thread, or null.
    static Game* Current();

private:
    Log log_;
    Random random_;
    Clock clock_;
    Pointer pointer_;
    BackKey backKey_;
    bool quitRequested_ = false;
    // Made before the scene and gone after it, so components always find their world.
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<PreferenceStore> store_;
    // Outlives the scene, whose components may still stop sounds as they go.
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<Scene> scene_;
    Game* previous_ = nullptr;
};
