#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

// The `kerfel levels check` command: loads level files the way the level generator does, in a headless game,
// and reports every file that could not be played, whatever its bytes, without stopping at the first one.
class LevelCheckTool {
public:
    static constexpr int EXIT_FAILED = 1;

    LevelCheckTool(std::ostream& out, std::ostream& err);

    // Adds "levels check [FILES...] [--prefabs DIR]". A failed check ends the run through CLI::RuntimeError.
    void AddCommands(CLI::App& app);

    // Checks the files, or every level under the data folder when there are none. Prints one line per failing
    // file and a summary; returns the exit code. An empty `prefabFolder` finds the prefabs beside each file's
    // level folder.
    int Check(const std::vector<std::filesystem::path>& files,
              const std::filesystem::path& prefabFolder = {});

    // What is wrong with one level file; empty when it can be played.
    static std::vector<std::string> Problems(const std::filesystem::path& file,
                                             const std::filesystem::path& prefabFolder);
    // The prefab folder beside the "levels" folder holding the file, else the data folder's.
    static std::filesystem::path PrefabFolderFor(const std::filesystem::path& file);

private:
    std::ostream& out_;
    std::ostream& err_;
    std::vector<std::filesystem::path> files_;
    std::filesystem::path prefabFolder_;
};
