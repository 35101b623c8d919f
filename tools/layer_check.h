#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One include that breaks the layering: the file and line it stands on, what it includes and why that
// is not allowed.
struct LayerViolation {
    std::string file;
    int line = 0;
    std::string include;
    std::string reason;

    std::string Describe() const;
};

// Checks that every source file includes only its own folder and the folders below it. The folders and
// their order come from a layers file: one folder a line, bottom to top, `#` starting a comment. A file
// belongs to the longest folder of the list its path starts with.
class LayerCheck {
public:
    explicit LayerCheck(std::vector<std::string> layersBottomUp);
    // Reads the layers file; throws std::runtime_error naming the file when it cannot be read or is empty.
    static LayerCheck FromFile(const std::filesystem::path& layersFile);

    // Every violation among the .h and .cpp files of the listed folders under `root`, in path order.
    std::vector<LayerViolation> Check(const std::filesystem::path& root) const;

    // The index of the folder `path` belongs to (0 is the bottom), or -1 when it is in none.
    int LayerOf(const std::string& path) const;
    const std::vector<std::string>& Layers() const { return layers; }

private:
    void CheckFile(const std::filesystem::path& root, const std::string& file,
                   std::vector<LayerViolation>& found) const;

    std::vector<std::string> layers;
};
