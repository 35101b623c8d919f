#pragma once

#include <functional>
#include <memory>

class Animator;
class Game;
class GameLoader;
class LoadingBar;
class LoadingLabel;
class Node;
class SceneLoadOperation;
class SkeletonAnimation;
class Tint;

// The loading screen as the game shows it before the game scene: background, loading bar, label, decorative
// panel, the transition played before the switch, and the GameLoader that runs them. Every node sits under
// `root`, which the loader removes once `sceneLoad`'s operation has finished (its activation builds the game
// scene in the same Scene).
struct LoadingScene {
    Node* root = nullptr;
    GameLoader* loader = nullptr;
    Tint* background = nullptr;
    SkeletonAnimation* bar = nullptr;
    LoadingBar* fill = nullptr;
    LoadingLabel* label = nullptr;
    Node* panel = nullptr;
    Node* transition = nullptr;
    Animator* transitionAnimator = nullptr;

    static LoadingScene Build(Game& game, std::function<std::unique_ptr<SceneLoadOperation>()> sceneLoad);
};
