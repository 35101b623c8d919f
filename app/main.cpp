#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/store/default_profile_path.h"
#include "tools/level_check_tool.h"
#include "tools/level_verify_tool.h"
#include "tools/profile_tool.h"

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

    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty()) {
        std::cout << "Kerfel " << KERFEL_VERSION << "\n"
                  << "Profile: " << DefaultProfilePath() << "\n";
    }
    return 0;
}
