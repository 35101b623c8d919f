#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/cut_candidates.h"

// How far a search has come, as a person waiting for it would follow it.
struct SolveProgress {
    int depth = 0;
    // First cuts whose every continuation up to `depth` has been tried.
    size_t done = 0;
    size_t total = 0;
    size_t solutions = 0;
};

// What the solver found for one level.
struct SolveResult {
    // Why the file could not be searched; empty when it was.
    std::string loadError;
    // The file's `totalPossibleSlice`.
    int par = 0;
    // The longest cut sequences tried.
    int depth = 0;
    size_t candidates = 0;
    // The shortest winning cut sequence found; empty when none was.
    std::vector<CutSegment> solution;

    bool Solved() const { return loadError.empty() && !solution.empty(); }
    bool ShorterThanPar() const { return Solved() && static_cast<int>(solution.size()) < par; }
};

// Finds the shortest sequence of cuts that wins a level, playing each in the game's own scene as a player
// would: the candidate cuts of the level's geometry, sequences one cut longer at each round up to a depth,
// each cut after the pieces of the one before have settled. The last cut of a sequence is undone with the
// game's rewind when that restores the scene exactly, and its sequence replayed in a fresh game otherwise;
// sequences that leave the level as an earlier one did are not followed. One headless game per thread, the
// threads sharing the work by first cut.
class LevelSolver {
public:
    // The deepest search made when none is asked for, however high the par.
    static constexpr int DEFAULT_MAX_DEPTH = 4;

    struct Options {
        // Longest sequence to try; 0: the level's par, at most DEFAULT_MAX_DEPTH.
        int depth = 0;
        // 0: one per core.
        unsigned threads = 0;
        // Cuts that cross the blocks at the same places on a grid this fine (metres) are tried once.
        float samePlace = CutCandidates::SAME_PLACE;
        // Called, one call at a time, as first cuts are done.
        std::function<void(const SolveProgress&)> progress;
    };

    // `file` is a level file <folder>/<Mode>/<n>.json with prefabs beside the folder, as the game reads it.
    static SolveResult Solve(const std::filesystem::path& file, const Options& options);
};
