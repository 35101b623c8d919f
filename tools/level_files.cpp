#include "tools/level_files.h"

#include <algorithm>
#include <string>

namespace fs = std::filesystem;

std::vector<fs::path> LevelFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".json" && it->is_regular_file(error)) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        const std::string modeA = a.parent_path().string();
        const std::string modeB = b.parent_path().string();
        if (modeA != modeB) {
            return modeA < modeB;
        }
        const std::string stemA = a.stem().string();
        const std::string stemB = b.stem().string();
        return stemA.size() != stemB.size() ? stemA.size() < stemB.size() : stemA < stemB;
    });
    return files;
}
