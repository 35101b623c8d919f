/*
 * Turns a text such as "MoveTheBox:3" into a checked level and starts it after a short start-up
 * time. Parse throws when the text or the level is bad, while Problem returns the reason as text,
 * or nothing when the level can be played. Step is fed the passing time and starts the level once.
 */
#include "shell/level_start.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "flow/controller.h"
#include "level/level_generator.h"
#include "platform/core/data_folder.h"

LevelData LevelStart::Parse(const std::string& text) {
    const size_t colon = text.find(':');
    int number = 0;
    const std::string count = colon == std::string::npos ? "" : text.substr(colon + 1);
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), number);
    // The number must fill the whole rest: "MoveTheBox:3x" stops before the x, while an empty or
    // overflowing number sets the error. A negative one gets through here and is turned down by
    // Problem.
    if (colon == std::string::npos || error != std::errc() || end != count.data() + count.size()) {
        throw std::invalid_argument("--level: expected MODE:N, such as MoveTheBox:3, not \"" + text + "\"");
    }
    const std::string mode = text.substr(0, colon);
    if (const std::optional<std::string> problem = Problem(mode, number)) {
        throw std::invalid_argument("--level: " + *problem);
    }
    // Problem has already rejected unknown modes, so the parsed mode holds a value here.
    return LevelData(number, *ParseGameMode(mode));
}

std::optional<std::string> LevelStart::Problem(const std::string& mode, int level) {
    const std::optional<GameMode> parsed = ParseGameMode(mode);
    if (!parsed || level < 1 || level > Controller::GetTotalLevel(*parsed)) {
        return "no level " + std::to_string(level) + " in mode \"" + mode + "\"";
    }
    const std::filesystem::path file =
        LevelGenerator::LevelFile(DataFolder() / "levels", LevelData(level, *parsed));
    if (!std::filesystem::is_regular_file(file)) {
        return "level " + std::to_string(level) + " of " + mode + " has no level file (" + file.string() +
               ")";
    }
    return std::nullopt;
}

void LevelStart::Step(double seconds) {
    if (!level_ || Controller::Instance == nullptr) {
        return;
    }
    // Time counts only from the first step that finds a controller.
    upSeconds_ += seconds;
    if (upSeconds_ >= START_UP_SECONDS) {
        Controller::Instance->ActiveGame(Controller::LevelRecord(level_->mode, level_->level));
        // Emptying the level makes later steps return at once, so it starts a single time.
        level_.reset();
    }
}
