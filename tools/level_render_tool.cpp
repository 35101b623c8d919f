/*
 * Turns the `render` and `sheet` commands into PNG files. A single level is first resolved to a
 * folder, mode and number, then drawn and written; a sheet works out which levels its chapter
 * holds and draws them one after another before writing them together. The parser fills the member
 * fields and the callbacks pass them on, so the tool object must outlive the parsing. Problems are
 * reported on the error stream and become a nonzero exit code.
 */
#include "tools/level_render_tool.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ostream>

#include "base/chapters.h"
#include "base/game_tables.h"
#include "platform/core/data_folder.h"
#include "platform/render/png_writer.h"
#include "tools/contact_sheet.h"
#include "tools/level_picture.h"

namespace fs = std::filesystem;

namespace {

// Accepts the text only if all of it is one integer that fits an int: "12" gives 12, while "12a",
// " 12", "+12" and an overflowing number give nothing. A minus sign does parse, so "-3" gives -3
// and the range check is left to `LevelPicture::Draw`.
std::optional<int> Number(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

std::string LevelName(GameMode mode, int number) {
    return std::string(ToString(mode)) + " " + std::to_string(number);
}

fs::path FolderOrData(const fs::path& folder) {
    return folder.empty() ? DataFolder() / "levels" : folder;
}

}  // namespace

LevelRenderTool::LevelRenderTool(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

// The "levels" command must already exist, because `get_subcommand` throws when it is not found.
// Both subcommands write to the same `outFile_` and `levelFolder_`, which works because each
// callback reads them only after its own subcommand has been parsed.
void LevelRenderTool::AddCommands(CLI::App& app) {
    CLI::App* levels = app.get_subcommand("levels");
    CLI::App* render =
        levels->add_subcommand("render", "Draw a level as the player sees it when it starts, as a PNG");
    render->add_option("level", level_, "MODE N (MoveTheBox 3), or a level file")->required()->expected(1, 2);
    render->add_option("--out", outFile_, "The picture to write")->required();
    render->add_flag("--hint", withHint_, "Show every segment of the level's hint");
    render->add_option("--levels", levelFolder_, "Level folder for MODE N (default: the data folder's)")
        ->check(CLI::ExistingDirectory);
    render->callback([this] {
        // CLI11 callbacks return nothing, so a failing exit code leaves as an exception for
        // whoever runs the parser.
        if (const int exitCode = Render(level_, outFile_, withHint_); exitCode != 0) {
            throw CLI::RuntimeError(exitCode);
        }
    });

    CLI::App* sheet = levels->add_subcommand(
        "sheet", "Draw the 16 levels of a chapter side by side in a 4x4 grid, as a PNG");
    sheet->add_option("mode", mode_, "The game mode (MoveTheBox)")->required();
    // Only the lower bound can be checked here; the upper one depends on the mode and is checked
    // in `Sheet`.
    sheet->add_option("chapter", chapter_, "The chapter, from 1")->required()->check(CLI::PositiveNumber);
    sheet->add_option("--out", outFile_, "The picture to write")->required();
    sheet->add_option("--levels", levelFolder_, "Level folder (default: the data folder's)")
        ->check(CLI::ExistingDirectory);
    sheet->callback([this] {
        if (const int exitCode = Sheet(mode_, chapter_, outFile_, levelFolder_); exitCode != 0) {
            throw CLI::RuntimeError(exitCode);
        }
    });
}

// Two words are read as MODE N and looked up in the `--levels` folder or the data folder. Anything
// else is taken as a file whose own path supplies all three parts: "levels/MoveTheBox/3.json"
// gives the folder "levels", the mode MoveTheBox and the number 3, and `--levels` plays no part.
// Each refusal is reported here, so callers need not print anything more.
std::optional<LevelRenderTool::Target> LevelRenderTool::Resolve(const std::vector<std::string>& level) {
    if (level.size() == 2) {
        const std::optional<GameMode> mode = ParseGameMode(level[0]);
        if (!mode) {
            err_ << "kerfel: no game mode \"" << level[0] << "\"\n";
            return std::nullopt;
        }
        const std::optional<int> number = Number(level[1]);
        if (!number) {
            err_ << "kerfel: \"" << level[1] << "\" is not a level number\n";
            return std::nullopt;
        }
        return Target{FolderOrData(levelFolder_), *mode, *number};
    }
    const fs::path file = level.empty() ? fs::path() : fs::path(level.front());
    std::error_code error;
    // The overload with an error code keeps an unreadable path from throwing; it is then reported
    // like a file that does not exist.
    if (!fs::is_regular_file(file, error)) {
        err_ << "kerfel: no level file " << file.string() << "\n";
        return std::nullopt;
    }
    const std::optional<GameMode> mode = ParseGameMode(file.parent_path().filename().string());
    const std::optional<int> number = Number(file.stem().string());
    if (!mode || !number || file.extension() != ".json") {
        err_ << "kerfel: " << file.string()
             << " is not named <Mode>/<n>.json after a game mode and a level\n";
        return std::nullopt;
    }
    return Target{file.parent_path().parent_path(), *mode, *number};
}

int LevelRenderTool::Render(const std::vector<std::string>& level, const fs::path& out, bool withHint) {
    const std::optional<Target> target = Resolve(level);
    if (!target) {
        return EXIT_FAILED;
    }
    const std::string name = LevelName(target->mode, target->number);
    err_ << "Rendering " << name << (withHint ? " with its hint" : "") << std::endl;
    // A number outside the mode's range gets this far and comes back as the picture's error.
    const LevelPicture picture =
        LevelPicture::Draw(target->levelFolder, target->mode, target->number, withHint);
    if (!picture.error.empty()) {
        err_ << "kerfel: cannot draw " << name << ": " << picture.error << "\n";
        return EXIT_FAILED;
    }
    if (const std::optional<std::string> error = WritePng(out.string(), picture.size, picture.pixels)) {
        err_ << "kerfel: " << *error << "\n";
        return EXIT_FAILED;
    }
    out_ << "Wrote " << out.string() << "\n";
    return 0;
}

int LevelRenderTool::Sheet(const std::string& modeName, int chapter, const fs::path& out,
                           const fs::path& levelFolder) {
    const std::optional<GameMode> mode = ParseGameMode(modeName);
    if (!mode) {
        err_ << "kerfel: no game mode \"" << modeName << "\"\n";
        return EXIT_FAILED;
    }
    const int total = GameTables::GetTotalLevel(*mode);
    // Rounds up so that a last, partly filled chapter counts. With 16 levels to a chapter, 40
    // levels give (40 + 15) / 16 = 3 chapters, and a mode without levels has 0, so every chapter
    // is refused.
    const int chapters = (total + Chapters::LEVELS_PER_CHAPTER - 1) / Chapters::LEVELS_PER_CHAPTER;
    if (chapter < 1 || chapter > chapters) {
        err_ << "kerfel: " << modeName << " has no chapter " << chapter << " (it has " << chapters << ")\n";
        return EXIT_FAILED;
    }
    // Level numbers start at 1. With 16 to a chapter and 40 levels in all, chapter 3 runs from 2 *
    // 16 + 1 = 33 to min(40, 48) = 40, which makes 8 tiles.
    const int first = (chapter - 1) * Chapters::LEVELS_PER_CHAPTER + 1;
    const int last = std::min(total, first + Chapters::LEVELS_PER_CHAPTER - 1);
    std::vector<ContactSheet::Tile> tiles;
    for (int number = first; number <= last; ++number) {
        char count[32];
        std::snprintf(count, sizeof count, "[%2d/%d] ", number - first + 1, last - first + 1);
        // Flushed without a line end so that the level's name is visible while it is being drawn;
        // the par or the error then completes the line.
        err_ << count << LevelName(*mode, number) << std::flush;
        // Every level gets a new game inside `Draw`, so no state carries over from one tile to the
        // next.
        ContactSheet::Tile tile{number, LevelPicture::Draw(FolderOrData(levelFolder), *mode, number, false)};
        if (tile.picture.error.empty()) {
            err_ << "  par " << tile.picture.par << std::endl;
        } else {
            err_ << "  missing: " << tile.picture.error << std::endl;
        }
        // A level that failed is added too, with its error, so the remaining levels keep their
        // order on the sheet.
        tiles.push_back(std::move(tile));
    }
    const std::string title = modeName + "  chapter " + std::to_string(chapter);
    if (const std::optional<std::string> error = ContactSheet::Write(title, tiles, out)) {
        err_ << "kerfel: " << *error << "\n";
        return EXIT_FAILED;
    }
    out_ << "Wrote " << out.string() << "\n";
    return 0;
}
