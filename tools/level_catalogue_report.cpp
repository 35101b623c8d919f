/*
 * Reports, for each mode, how the numbered files on disk compare with the count in the game's
 * table. The numbers are gathered into a sorted set, which is split at the catalogue's count: the
 * part below gives the last level made and the gaps before it, the part above gives stray files.
 * Gaps and strays go to the error stream and are counted; the progress line goes to the other.
 */
#include "tools/level_catalogue_report.h"

#include <charconv>
#include <iterator>
#include <ostream>
#include <set>
#include <string>

#include "base/game_tables.h"

namespace fs = std::filesystem;

namespace {

// The level numbers that have a file "<n>.json" in the folder.
std::set<int> NumbersIn(const fs::path& folder) {
    std::set<int> numbers;
    // With the error code nothing is thrown: a missing folder gives an empty set, so that mode
    // shows 0 levels made.
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string stem = it->path().stem().string();
        int number = 0;
        const auto [rest, problem] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
        // The whole stem must be read as a number, so "12a" is passed over, as is one too large
        // for an int.
        if (it->path().extension() == ".json" && problem == std::errc() &&
            rest == stem.data() + stem.size() && number > 0) {
            numbers.insert(number);
        }
    }
    return numbers;
}

// "5, 7-9": the numbers below `last` without a file.
std::string Gaps(const std::set<int>& numbers, int last) {
    std::string text;
    for (int number = 1; number < last; ++number) {
        if (numbers.contains(number)) {
            continue;
        }
        int end = number;
        while (end + 1 < last && !numbers.contains(end + 1)) {
            ++end;
        }
        // With files 1-4, 6 and 10 and `last` 10, this appends "5" and then ", 7-9".
        text += (text.empty() ? "" : ", ") + std::to_string(number) +
                (end > number ? "-" + std::to_string(end) : "");
        number = end;
    }
    return text;
}

}  // namespace

size_t LevelCatalogueReport::Report(const fs::path& levelsFolder, std::ostream& out, std::ostream& err) {
    size_t errors = 0;
    // The index serves both as table position and as GameMode value, so the two orders must agree.
    for (size_t mode = 0; mode < GameTables::totalLevelList.size(); ++mode) {
        const int total = GameTables::totalLevelList[mode];
        const std::string name(ToString(static_cast<GameMode>(mode)));
        const fs::path folder = levelsFolder / name;
        const std::set<int> numbers = NumbersIn(folder);
        // Files beyond the catalogue are errors of their own, not the end of the mode's levels.
        const auto inCatalogue = numbers.upper_bound(total);
        // With a total of 20 and files 1, 2, 4 and 25, `last` is 4, level 3 is a gap and 25 is a
        // stray.
        const int last = inCatalogue == numbers.begin() ? 0 : *std::prev(inCatalogue);
        if (const std::string gaps = Gaps(numbers, last); !gaps.empty()) {
            err << folder.string() << ": missing level " << gaps << " (below level " << last << ")\n";
            // A mode's gaps count as one error together, however many levels they span.
            ++errors;
        }
        for (auto beyond = inCatalogue; beyond != numbers.end(); ++beyond) {
            err << (folder / (std::to_string(*beyond) + ".json")).string() << ": beyond the catalogue's "
                << total << " levels\n";
            ++errors;
        }
        const auto made = std::distance(numbers.begin(), inCatalogue);
        out << name << ": " << made << " of " << total << " levels";
        if (last < total) {
            out << "; " << (last + 1 == total ? "level " : "levels " + std::to_string(last + 1) + "-")
                << total << " still to come (not an error)";
        }
        out << "\n";
    }
    return errors;
}
