#pragma once

#include <filesystem>
#include <iosfwd>

// Compares the level folders with the catalogue's level counts, mode by mode. A number missing below a
// mode's last level file is a gap, an error; the levels after the last file are still to be made and are
// only counted, so a mode that is not finished yet still passes.
class LevelCatalogueReport {
public:
    // Prints one line per mode to `out` and one per gap or stray file to `err`; returns how many errors.
    static size_t Report(const std::filesystem::path& levelsFolder, std::ostream& out, std::ostream& err);
};
