/*
 * Turns one command line into one of three runs: a headless scenario, a tool subcommand or the
 * windowed game. The tools register their subcommands on the shared parser before it parses, and
 * the remaining options fill one scenario record. That record goes to the scenario runner as it
 * is, or has its values copied into the window's options. The exit code comes from the parser or
 * the chosen runner, or is 2 for unusable arguments.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/log/log.h"
#include "platform/store/default_profile_path.h"
#include "shell/level_start.h"
#include "shell/window_game.h"
#include "tools/level_check_tool.h"
#include "tools/level_render_tool.h"
#include "tools/level_solve_tool.h"
#include "tools/level_verify_tool.h"
#include "tools/profile_tool.h"
#include "tools/scenario_runner.h"

int main(int argc, char** argv) {
    CLI::App app{"Kerfel, a physics puzzle game: cut the blocks, let the pieces fall.", "kerfel"};
    app.set_version_flag("--version", "Kerfel " KERFEL_VERSION);
    app.require_subcommand(0, 1);

    ProfileTool profileTool(std::cout, std::cerr);
    profileTool.AddCommands(app);
    LevelCheckTool levelCheckTool(std::cout, std::cerr);
    levelCheckTool.AddCommands(app);
    LevelVerifyTool levelVerifyTool(std::cout, std::cerr);
    levelVerifyTool.AddCommands(app);
    LevelRenderTool levelRenderTool(std::cout, std::cerr);
    levelRenderTool.AddCommands(app);
    LevelSolveTool levelSolveTool(std::cout, std::cerr);
    levelSolveTool.AddCommands(app);

    bool headless = false;
    ScenarioRunner::Options scenario;
    app.add_flag("--headless", headless, "Run without window or audio (needs --script)");
    app.add_option("--profile", scenario.profilePath, "The profile file (default: the user's data folder)")
        ->check(ProfileTool::ProfilePath());
    app.add_option("--seed", scenario.seed, "Seed of the game's randomness");
    app.add_option("--level", scenario.level, "Start this level, as MODE:N (MoveTheBox:3)");
    app.add_option("--script", scenario.scriptFile, "Scenario script to run headless");
    std::string deepLink;
    app.add_option("--deep-link", deepLink,
                   "Start as if installed through this link (tries the install links)");
    app.add_flag("--loading-screen", scenario.loadingScreen, "Headless: start on the loading screen");
    app.add_option("--screenshot", scenario.screenshot, "Write a PNG of the last frame when the script ends");
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Also print the game's debug lines");

    CLI11_PARSE(app, argc, argv);
    Log::SetVerbose(verbose);
    // A script is enough to run headless, with or without the flag. This branch is tested before
    // the subcommands, so a script given beside one still runs.
    if (headless || !scenario.scriptFile.empty()) {
        if (scenario.scriptFile.empty()) {
            std::cerr << "kerfel: --headless needs --script FILE\n";
            return 2;
        }
        if (scenario.profilePath.empty()) {
            scenario.profilePath = DefaultProfilePath();
        }
        return ScenarioRunner(std::cout, std::cerr).Run(scenario);
    }
    // Nothing is started here for a subcommand: its work has to happen while the arguments are
    // parsed, and this return only keeps the window from opening afterwards.
    if (!app.get_subcommands().empty()) {
        return 0;
    }
    WindowGame::Options window;
    window.profilePath = scenario.profilePath.empty() ? DefaultProfilePath() : scenario.profilePath;
    window.seed = scenario.seed;
    window.deepLink = deepLink;
    // The windowed run parses the level text here, while a scenario receives it as typed. A
    // malformed level ends with code 2 before the window game is created.
    if (scenario.level) {
        try {
            window.level = LevelStart::Parse(*scenario.level);
        } catch (const std::invalid_argument& problem) {
            std::cerr << "kerfel: " << problem.what() << "\n";
            return 2;
        }
    }
    return WindowGame(std::cerr).Run(window);
}
