#pragma once

#include <filesystem>

class Controller;
class Game;
class GameController;
class GameUI;
class LevelGenerator;
class MessagePanel;
class SwipeSlicer;

// The game scene as the game runs it: the services, the menu, the heads-up panel, the game view (level
// generator, swipe, collector), the dialog panels and the application controller, wired together. The
// application controller's delayed start then decides between the menu and the first level.
struct GameScene {
    Controller* controller = nullptr;
    GameController* flow = nullptr;
    LevelGenerator* generator = nullptr;
    SwipeSlicer* swipe = nullptr;
    GameUI* ui = nullptr;
    MessagePanel* messages = nullptr;

    // `levelFolder` overrides the data folder's levels (tests and tools).
    static GameScene Build(Game& game, const std::filesystem::path& levelFolder = {});
};
