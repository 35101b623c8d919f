/*
 * Checks the tool that keeps includes pointing downward through the layers, first on the game's
 * real sources and then on small trees written to a temporary folder. Layers are listed bottom
 * first, either in a layers file or directly as a list, and Check returns one violation for each
 * forbidden include. The tests compare the violations by their printed text, so the wording, the
 * line number and the order matter.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/data_folder.h"
#include "tests/support/temp_dir.h"
#include "tools/layer_check.h"

namespace {

std::vector<std::string> Described(const std::vector<LayerViolation>& violations) {
    std::vector<std::string> lines;
    for (const LayerViolation& violation : violations) {
        lines.push_back(violation.Describe());
    }
    return lines;
}

// Creates the parent folders first, since opening a stream does not: "platform/core/library.cpp"
// needs two of them.
void Write(const TempDir& root, const std::string& file, const std::string& text) {
    const std::filesystem::path path = root.path() / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

}  // namespace

TEST(LayerCheck, TheGameReachesOnlyDownward) {
    // Expects the data folder to lie directly in the source root, next to layers.txt.
    const std::filesystem::path sources = DataFolder().parent_path();
    const LayerCheck check = LayerCheck::FromFile(sources / "layers.txt");
    const std::vector<std::string> violations = Described(check.Check(sources));
    EXPECT_TRUE(violations.empty()) << ::testing::PrintToString(violations);
}

// A small tree of three layers under a temporary folder: each case adds one file and names what the check
// must say of it (nothing, when the include is allowed).
TEST(LayerCheck, NamesTheFileAndTheIncludeThatBreakTheLayers) {
    // An empty expected text means that the file must give no violation.
    struct Case {
        std::string file;
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"mid/lower.cpp",
         "#include \"low/a.h\"\n#include \"mid/b.h\"\n#include <vector>\n#include \"own.h\"\n", ""},
        {"mid/upward.cpp", "#include <string>\n\n  #  include \"high/c.h\"\n",
         "mid/upward.cpp:3: includes high/c.h: mid may not reach up to high"},
        {"low/cycle.h", "#include \"mid/d.h\"\n",
         "low/cycle.h:1: includes mid/d.h: low may not reach up to mid"},
        {"high/library.cpp", "#include <SDL.h>\n",
         "high/library.cpp:1: includes SDL.h: only the engine layer may include this library"},
        {"platform/core/library.cpp", "#include <box2d/box2d.h>\n#include \"platform/render/e.h\"\n",
         "platform/core/library.cpp:2: includes platform/render/e.h: platform/core may not reach up to "
         "platform/render"},
        {"low/stray.cpp", "#include \"tests/support/f.h\"\n",
         "low/stray.cpp:1: includes tests/support/f.h: it lies in no folder of the layers"},
    };
    // Bottom first: mid may include low, but low may not include mid.
    const LayerCheck check({"platform/core", "platform/render", "low", "mid", "high"});
    for (const Case& one : cases) {
        // A fresh tree for each case keeps one case's file out of the next one's result.
        TempDir root;
        Write(root, one.file, one.text);
        const std::vector<std::string> found = Described(check.Check(root.path()));
        if (one.expected.empty()) {
            EXPECT_TRUE(found.empty()) << one.file << ": " << ::testing::PrintToString(found);
        } else {
            EXPECT_EQ(found, std::vector<std::string>{one.expected}) << one.file;
        }
    }
}

TEST(LayerCheck, ReadsTheLayersFileBottomUpAndRefusesAnUnusableOne) {
    TempDir root;
    // Comment lines, blank lines and the comment after "game" must all be dropped, which leaves
    // three layers.
    Write(root, "layers.txt", "# bottom first\nplatform/core\n\nplatform\ngame  # the top\n");
    const LayerCheck check = LayerCheck::FromFile(root.path() / "layers.txt");
    EXPECT_EQ(check.Layers(), (std::vector<std::string>{"platform/core", "platform", "game"}));
    // This path lies under both "platform/core" and "platform"; the more specific layer must win.
    EXPECT_EQ(check.LayerOf("platform/core/vec2.h"), 0);
    EXPECT_EQ(check.LayerOf("platform/scene/node.h"), 1);
    EXPECT_EQ(check.LayerOf("game/main.cpp"), 2);
    // A layer matches whole folder names: "gamer" begins with "game" but belongs to no layer.
    EXPECT_EQ(check.LayerOf("gamer/main.cpp"), -1);

    // A file of nothing but comments names no layer and is refused just like one that does not
    // exist.
    Write(root, "empty.txt", "# nothing\n\n");
    EXPECT_THROW(LayerCheck::FromFile(root.path() / "empty.txt"), std::runtime_error);
    EXPECT_THROW(LayerCheck::FromFile(root.path() / "missing.txt"), std::runtime_error);
}
