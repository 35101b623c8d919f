#include "tools/level_check_tool.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <system_error>

#include "level/level_content_check.h"
#include "level/level_map.h"
#include "platform/core/data_folder.h"
#include "platform/core/json_file.h"
#include "platform/engine/game.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/node_loader.h"
#include "shell/game_components.h"
#include "tools/level_catalogue_report.h"
#include "tools/level_files.h"

namespace fs = std::filesystem;

namespace {

// Far deeper than any level needs. Error messages quote the offending value, and quoting recurses,
// so a file nested deeper than the stack allows is turned away before it reaches the loader.
constexpr int MAX_JSON_DEPTH = 1000;

// The groups the level map looks up by name in the template.
constexpr const char* REQUIRED_GROUPS[] = {"Slice-able Objects", "StarBox"};

nlohmann::json ReadDocument(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw LoadError("cannot be read");
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (JsonNestingDepth(bytes) > MAX_JSON_DEPTH) {
        throw LoadError("nested too deeply (more than " + std::to_string(MAX_JSON_DEPTH) + " levels)");
    }
    try {
        return nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::exception& error) {
        // Syntax errors and numbers too large for a double ("1e999") alike.
        throw LoadError(std::string("not valid JSON (") + error.what() + ")");
    }
}

// The loader reads prefabs without those limits, so every prefab the level reaches, directly or through
// other prefabs, is read here first.
void CheckPrefabs(const nlohmann::json& level, const fs::path& prefabFolder) {
    std::set<std::string> seen;
    // A deque keeps the nodes of documents read earlier in place while more are added.
    std::deque<nlohmann::json> documents;
    std::vector<const nlohmann::json*> nodes = {&level};
    while (!nodes.empty()) {
        const nlohmann::json& node = *nodes.back();
        nodes.pop_back();
        if (!node.is_object()) {
            continue;
        }
        if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
            for (const nlohmann::json& child : *children) {
                nodes.push_back(&child);
            }
        }
        const auto prefab = node.find("prefab");
        if (prefab == node.end() || !prefab->is_string() || !seen.insert(prefab->get<std::string>()).second) {
            continue;
        }
        const fs::path file = prefabFolder / (prefab->get<std::string>() + ".json");
        std::error_code error;
        if (!fs::is_regular_file(file, error)) {
            continue;
        }
        try {
            documents.push_back(ReadDocument(file));
        } catch (const LoadError& prefabError) {
            throw LoadError(file.string() + ": " + prefabError.what());
        }
        nodes.push_back(&documents.back());
    }
}

// The loader names the file at the front of its messages; the report names it once per line.
std::string WithoutSource(const std::string& message, const fs::path& file) {
    const std::string prefix = file.string() + ": ";
    if (!message.starts_with(prefix)) {
        return message;
    }
    // Faults of the root node come with an empty node path.
    const std::string rest = message.substr(prefix.size());
    return rest.starts_with(": ") ? rest.substr(2) : rest;
}

// Node names and parser excerpts may hold any character; the report keeps one line per file.
std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            line += escaped;
        } else {
            line += c;
        }
    }
    return line;
}

std::vector<std::string> LayoutProblems(const Node& root) {
    std::vector<std::string> problems;
    if (root.GetComponent<LevelMap>() == nullptr) {
        problems.push_back("no level rule: the root needs a LevelMap_Mode1 to LevelMap_Mode4 component");
    }
    const Node* templateRoot = root.GetChild(0);
    if (templateRoot == nullptr) {
        problems.push_back("no template: the root has no first child");
        return problems;
    }
    for (const char* group : REQUIRED_GROUPS) {
        if (templateRoot->FindChild(group) == nullptr) {
            problems.push_back("template \"" + templateRoot->name + "\" has no group \"" + group + "\"");
        }
    }
    for (std::string& problem : LevelContentCheck::Problems(root)) {
        problems.push_back(std::move(problem));
    }
    return problems;
}

}  // namespace

LevelCheckTool::LevelCheckTool(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

void LevelCheckTool::AddCommands(CLI::App& app) {
    CLI::App* levels = app.add_subcommand("levels", "Work with level files");
    levels->require_subcommand(1);
    CLI::App* check = levels->add_subcommand(
        "check",
        "Load level files as the game does and name each one that cannot be played (exit code 1 if any)");
    check->add_option("files", files_, "Level files (default: every level in the data folder)");
    check
        ->add_option("--prefabs", prefabFolder_,
                     "Prefab folder (default: \"prefabs\" beside the levels folder)")
        ->check(CLI::ExistingDirectory);
    check->callback([this] {
        if (const int exitCode = Check(files_, prefabFolder_); exitCode != 0) {
            throw CLI::RuntimeError(exitCode);
        }
    });
}

int LevelCheckTool::Check(const std::vector<fs::path>& files, const fs::path& prefabFolder) {
    std::vector<fs::path> toCheck = files;
    size_t missing = 0;
    if (toCheck.empty()) {
        const fs::path folder = DataFolder() / "levels";
        toCheck = LevelFilesUnder(folder);
        if (toCheck.empty()) {
            out_ << "No level files in " << folder.string() << "\n";
        }
        missing = LevelCatalogueReport::Report(folder, out_, err_);
    }
    size_t failed = 0;
    for (const fs::path& file : toCheck) {
        const std::vector<std::string> problems =
            Problems(file, prefabFolder.empty() ? PrefabFolderFor(file) : prefabFolder);
        if (problems.empty()) {
            continue;
        }
        ++failed;
        std::string line = file.string() + ": " + problems.front();
        for (size_t i = 1; i < problems.size(); ++i) {
            line += "; " + problems[i];
        }
        err_ << OneLine(line) << "\n";
    }
    out_ << toCheck.size() << " files, " << failed << " failed";
    if (missing > 0) {
        out_ << ", " << missing << " catalogue " << (missing == 1 ? "error" : "errors");
    }
    out_ << "\n";
    return failed > 0 || missing > 0 ? EXIT_FAILED : 0;
}

std::vector<std::string> LevelCheckTool::Problems(const fs::path& file, const fs::path& prefabFolder) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        return {fs::exists(file, error) ? "not a file" : "no such file"};
    }
    // A game of its own per file, so nothing one file leaves behind can change the verdict on the next.
    Game game(Game::Settings{.profilePath = "", .seed = 0, .captureLog = true});
    RegisterGameComponents(ComponentRegistry::Current());
    NodeLoader loader(game.scene(), ComponentRegistry::Current(), prefabFolder);
    try {
        const nlohmann::json document = ReadDocument(file);
        CheckPrefabs(document, prefabFolder);
        return LayoutProblems(loader.Load(document, file.string(), nullptr, true));
    } catch (const LoadError& loadError) {
        return {WithoutSource(loadError.what(), file)};
    } catch (const std::exception& unexpected) {
        return {"cannot be loaded (" + std::string(unexpected.what()) + ")"};
    }
}

fs::path LevelCheckTool::PrefabFolderFor(const fs::path& file) {
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error).lexically_normal();
    for (fs::path folder = absolute.parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        if (folder.filename() == "levels") {
            if (fs::path prefabs = folder.parent_path() / "prefabs"; fs::is_directory(prefabs, error)) {
                return prefabs;
            }
        }
    }
    return DataFolder() / "prefabs";
}
