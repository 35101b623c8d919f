#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "tools/scenario_script.h"

class Game;
class GameRenderer;
class Node;
class PlayerHand;
class RenderDevice;

// Runs the real game headless, as fast as it can at a fixed 1/60 s frame, driven by a scenario script.
// A failed `expect` or a bad line stops the run with exit code 1 and a message naming the line; the
// profile is saved when the script ends.
class ScenarioRunner {
public:
    ~ScenarioRunner();
    struct Options {
        std::string profilePath;
        uint64_t seed = 0;
        // "Mode:N": start this level once the game is up.
        std::optional<std::string> level;
        std::string scriptFile;
        // A picture of the last frame, written when the script has run.
        std::string screenshot;
        // Start on the loading screen, as the window does, instead of in the game scene; the script's first
        // line then runs on the loading screen's first frame.
        bool loadingScreen = false;
    };

    // Seconds before each cut of `solve`.
    static constexpr double SOLVE_INTERVAL = 0.5;

    ScenarioRunner(std::ostream& out, std::ostream& err);

    int Run(const Options& options);

private:
    void Execute(const ScriptCommand& command);
    void Start(const std::string& mode, int level, int line);
    void Solve(int line);
    void NextLevel(int line);
    std::string Query(const ScriptCommand& command) const;
    void Screenshot(const std::string& file, int line);
    void ChangeLanguage(const std::string& code, int line);
    void Click(const ScriptCommand& command);
    void ExpectElement(const ScriptCommand& command) const;
    Node* FindElement(const std::string& name) const;

    std::ostream& out_;
    std::ostream& err_;
    Game* game_ = nullptr;
    std::unique_ptr<PlayerHand> hand_;
    // Made for the first screenshot: an offscreen frame of the window's default size.
    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<GameRenderer> renderer_;
};
