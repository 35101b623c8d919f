/*
 * Finds includes that point up the layer order by comparing positions in a bottom-to-top folder
 * list. The list is loaded and cleaned first, then the listed folders are walked for sources, and
 * each source is scanned line by line with a regular expression. The same longest-prefix lookup
 * places both the scanned file and the path it includes, so the two must be written alike:
 * relative to the root, with forward slashes. Angle-bracket includes skip that lookup and are only
 * held against a short set of libraries.
 */
#include "tools/layer_check.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace {

// Libraries the game reaches only through the engine layer.
const std::regex ENGINE_ONLY_HEADER(R"(^(SDL|SDL2/|box2d/|sqlite3|curl/))");
// Group 1 is the opening mark and group 2 the path: `#  include <vector>` yields "<" and "vector".
// The anchor keeps out a line starting with `//`.
const std::regex INCLUDE_LINE(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
// Set here, not taken from the layers file, so renaming that folder means changing both.
constexpr std::string_view ENGINE_FOLDER = "platform";

// The slash test keeps "platformer/a.h" out of "platform", and the size test keeps the index in
// range.
bool StartsWithFolder(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string LayerViolation::Describe() const {
    return file + ":" + std::to_string(line) + ": includes " + include + ": " + reason;
}

LayerCheck::LayerCheck(std::vector<std::string> layersBottomUp) : layers(std::move(layersBottomUp)) {}

LayerCheck LayerCheck::FromFile(const std::filesystem::path& layersFile) {
    std::ifstream in(layersFile);
    if (!in) {
        throw std::runtime_error("cannot read the layers file " + layersFile.string());
    }
    std::vector<std::string> folders;
    for (std::string line; std::getline(in, line);) {
        // Trimming follows the cut, so "base  # note" becomes "base"; without a '#' the whole line
        // stays.
        line = Trimmed(line.substr(0, line.find('#')));
        if (!line.empty()) {
            folders.push_back(line);
        }
    }
    if (folders.empty()) {
        throw std::runtime_error("the layers file " + layersFile.string() + " lists no folder");
    }
    return LayerCheck(std::move(folders));
}

int LayerCheck::LayerOf(const std::string& path) const {
    int best = -1;
    size_t bestLength = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        // The strict comparison lets "platform/core" win over "platform" for
        // "platform/core/vec2.h", wherever the two stand in the list.
        if (StartsWithFolder(path, layers[i]) && layers[i].size() > bestLength) {
            best = static_cast<int>(i);
            bestLength = layers[i].size();
        }
    }
    return best;
}

std::vector<LayerViolation> LayerCheck::Check(const std::filesystem::path& root) const {
    std::vector<std::string> files;
    for (const std::string& folder : layers) {
        const std::filesystem::path dir = root / folder;
        // A listed folder that is absent under the root is passed over without an error.
        if (!std::filesystem::is_directory(dir)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
                files.push_back(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    // When one listed folder lies inside another, its files are collected twice; sorting puts the
    // copies side by side, as std::unique needs.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    std::vector<LayerViolation> found;
    for (const std::string& file : files) {
        CheckFile(root, file, found);
    }
    return found;
}

void LayerCheck::CheckFile(const std::filesystem::path& root, const std::string& file,
                           std::vector<LayerViolation>& found) const {
    const int own = LayerOf(file);
    const bool inEngine = StartsWithFolder(file, std::string(ENGINE_FOLDER));
    std::ifstream in(root / file);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        std::smatch match;
        if (!std::regex_search(line, match, INCLUDE_LINE)) {
            continue;
        }
        const std::string include = match[2];
        if (match[1] == "<") {
            if (!inEngine && std::regex_search(include, ENGINE_ONLY_HEADER)) {
                found.push_back(
                    {file, lineNumber, include, "only the engine layer may include this library"});
            }
            continue;
        }
        const int target = LayerOf(include);
        if (target < 0) {
            // A bare name such as "x.h" is let through; only a path with a folder in it is
            // reported here.
            if (include.find('/') != std::string::npos) {
                found.push_back({file, lineNumber, include, "it lies in no folder of the layers"});
            }
            continue;
        }
        // An equal index is the file's own layer and is allowed, as is any lower one.
        if (target > own) {
            found.push_back({file, lineNumber, include,
                             layers[static_cast<size_t>(own)] + " may not reach up to " +
                                 layers[static_cast<size_t>(target)]});
        }
    }
}
