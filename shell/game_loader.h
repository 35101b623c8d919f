#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_load_operation.h"

class LoadingLabel;
class Node;
class SkeletonAnimation;
class Tint;
struct AppLinkResult;

// The loading screen: migrates the mode flags once, asks the social SDK for the install's deep link, and
// fills the loading bar while the game scene is made in the background — for at least about FILL_TIME
// seconds, so the bar never just flashes by — then shows the transition and lets the game scene take over.
class GameLoader : public ComponentBase<GameLoader> {
public:
    using SceneLoadFactory = std::function<std::unique_ptr<SceneLoadOperation>()>;

    static constexpr float START_DELAY = 0.2f;
    // Track seconds per unit of load progress while loading.
    static constexpr float LOADING_TRACK_SCALE = 4.0f;
    static constexpr float LOADED_TRACK_TIME = 4.0f;
    static constexpr float FINISH_TRACK_SPAN = 4.333f;
    static constexpr float FILL_TIME = 2.5f;
    static constexpr float TRANSITION_TIME = 0.8f;
    static constexpr float LABEL_HOLD = 0.15f;
    static constexpr std::array<std::string_view, 6> LABELS = {"LOADING",    "LOADING.",  "LOADING..",
                                                               "LOADING...", "LOADING..", "LOADING."};
    static constexpr size_t BACKGROUND_COLOR = 3;

    Ref<SkeletonAnimation> loadingBar;
    Ref<LoadingLabel> text;
    Ref<Node> loadingTransition;
    Ref<Tint> backGroundImage;
    std::vector<Color> bgColor;
    // The second decorative panel, switched on when loading begins.
    Ref<Node> panel;
    // Removed when the game scene takes over; empty keeps everything.
    Ref<Node> loadingScene;
    // Starts making the game scene; without it nothing is loaded.
    SceneLoadFactory sceneLoad;
    // Set when the loading scene's own audio listener should be off (sound on: the game scene's camera
    // will listen). The window build's audio reads it; headless there is nothing to switch.
    bool isListenerOff = false;

    void Reflect(FieldVisitor& visitor) override {
        visitor.Field("loadingBar", loadingBar);
        visitor.Field("text", text);
        visitor.Field("loadingTransition", loadingTransition);
        visitor.Field("backGroundImage", backGroundImage);
        visitor.Field("panel", panel);
        visitor.Field("loadingScene", loadingScene);
    }

    void Start() override;
    // Moves the background load on by one piece a frame, and clears the loading screen once it is done.
    void Update() override;

    // Starts the loading routine, over again if it is running.
    void LoadScene();
    void AppLinkCallback(const AppLinkResult& result);

    // The load in progress; null before it starts.
    SceneLoadOperation* operation() const { return operation_.get(); }

private:
    Routine Loading();
    Routine CycleLabel();
    void SetTrackTime(float seconds) const;
    void ConnectSocial();

    std::shared_ptr<SceneLoadOperation> operation_;
    RoutineId loading_ = 0;
};
