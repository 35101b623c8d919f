/*
 * Builds the loading screen's node tree in the game's scene and connects it to the loader that
 * runs it. Two small animations are made in code: one stretches the bar over its track, the other
 * fades in the transition and then sends the event that hides it. The nodes come first, since the
 * view and the loader are handed pointers to them; the result gives the caller the same pointers.
 */
#include "shell/loading_scene.h"

#include <utility>

#include "platform/anim/animator.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/tint.h"
#include "platform/engine/game.h"
#include "platform/render/camera.h"
#include "shell/game_loader.h"
#include "shell/loading_bar.h"
#include "shell/loading_label.h"
#include "shell/loading_screen_view.h"
#include "shell/loading_transition.h"

namespace {

// Background tints; the loader shows the fourth.
const std::vector<Color> BACKGROUND_COLORS = {Color::FromBytes(255, 255, 255), Color::FromBytes(52, 73, 94),
                                              Color::FromBytes(39, 174, 96), Color::FromBytes(41, 128, 185)};

// The bar's fill grows from nothing to its full width over the animation.
std::shared_ptr<const AnimationSet> BarAnimations() {
    // The duration is the constant LoadingBar::fill() divides by, so the track's end and a fill of
    // 1 fall together.
    Animation fill{.name = "animation", .duration = LoadingBar::FULL_TRACK_TIME, .curves = {}};
    fill.curves.push_back({.path = "Fill",
                           .property = CurveProperty::ScaleX,
                           .curve = Curve({{0.0f, 0.0f}, {LoadingBar::FULL_TRACK_TIME, 1.0f}})});
    return std::make_shared<const AnimationSet>(std::vector<Animation>{std::move(fill)});
}

// A fade over the loading screen that hides itself when it has played.
std::shared_ptr<const AnimatorController> TransitionController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState fade{.name = "Transition",
                       .duration = GameLoader::TRANSITION_TIME,
                       .loop = false,
                       .next = "",
                       .curves = {}};
    // Alpha climbs from 0 to 1 by 0.5 and no later key brings it down, so it is the event that
    // uncovers the screen.
    fade.curves.push_back(
        {.path = "", .property = CurveProperty::Alpha, .curve = Curve({{0.0f, 0.0f}, {0.5f, 1.0f}})});
    controller->states.push_back(std::move(fade));
    // LoadingTransition compares this string exactly; with another spelling the event would be
    // refused and the node would stay active.
    controller->events.push_back({.state = "Transition", .normalizedTime = 1.0f, .function = "Deactive"});
    return controller;
}

}  // namespace

LoadingScene LoadingScene::Build(Game& game, std::function<std::unique_ptr<SceneLoadOperation>()> sceneLoad) {
    Scene& scene = game.scene();
    LoadingScene built;
    built.root = &scene.CreateNode("Loading Scene");
    built.background = &scene.CreateNode("Background", built.root).AddComponent<Tint>();
    // The loader tints it on its first step; the frame drawn before that must not flash white.
    built.background->color = BACKGROUND_COLORS[GameLoader::BACKGROUND_COLOR];

    Node& bar = scene.CreateNode("Loading Bar", built.root);
    // Starts at zero width, like the curve's first key.
    scene.CreateNode("Fill", &bar).transform().SetLocalScale({0.0f, 1.0f});
    built.bar = &bar.AddComponent<SkeletonAnimation>();
    built.bar->animations = BarAnimations();
    built.fill = &bar.AddComponent<LoadingBar>();

    built.label = &scene.CreateNode("Label", built.root).AddComponent<LoadingLabel>();
    built.panel = &scene.CreateNode("Panel 2", built.root);
    built.panel->SetActive(false);

    built.transition = &scene.CreateNode("Loading Transition", built.root);
    built.transition->SetActive(false);
    // Zero alpha matches the fade's first key, so switching the node on doesn't flash over the
    // screen.
    built.transition->AddComponent<Tint>().color.a = 0.0f;
    built.transition->AddComponent<LoadingTransition>();
    built.transitionAnimator = &built.transition->AddComponent<Animator>();
    built.transitionAnimator->controller = TransitionController();

    scene.CreateNode("Loading Camera", built.root).AddComponent<Camera>();
    auto& view = built.root->AddComponent<LoadingScreenView>();
    view.background = built.background;
    // The view reads the fill through LoadingBar, while the loader below gets the
    // SkeletonAnimation whose track moves it.
    view.bar = built.fill;
    view.label = built.label;
    view.panel = built.panel;
    view.transition = built.transition->GetComponent<Tint>();

    GameLoader& loader = built.root->AddComponent<GameLoader>();
    loader.loadingBar = built.bar;
    loader.text = built.label;
    loader.loadingTransition = built.transition;
    loader.backGroundImage = built.background;
    loader.bgColor = BACKGROUND_COLORS;
    loader.panel = built.panel;
    // The loader sits on this root itself, so removing the root also takes the loader and the
    // view, and ends the validity of the returned pointers.
    loader.loadingScene = built.root;
    loader.sceneLoad = std::move(sceneLoad);
    built.loader = &loader;
    return built;
}
