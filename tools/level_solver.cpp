#include "tools/level_solver.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "base/game_mode.h"
#include "base/game_tables.h"
#include "tools/level_check_tool.h"
#include "tools/level_files.h"
#include "tools/solver_game.h"

namespace fs = std::filesystem;

namespace {

// What the threads of one round share.
struct Round {
    const fs::path& levelFolder;
    GameMode mode;
    int number;
    const std::vector<CutSegment>& candidates;
    int depth;
    float samePlace;
    const std::function<void(const SolveProgress&)>& progress;

    std::atomic<size_t> nextFirst{0};
    std::atomic<bool> found{false};
    std::mutex lock{};
    std::vector<size_t> solution{};
    // The fewest cuts that left the level in each state met so far.
    std::map<uint64_t, size_t> seen{};
    size_t done = 0;

    void Found(const std::vector<size_t>& cuts) {
        const std::lock_guard guard(lock);
        if (solution.empty() || cuts.size() < solution.size()) {
            solution = cuts;
        }
        found = true;
    }

    // True the first time a state is met with no more cuts than before.
    bool FirstVisit(uint64_t state, size_t cuts) {
        const std::lock_guard guard(lock);
        const auto [entry, added] = seen.emplace(state, cuts);
        if (!added && entry->second <= cuts) {
            return false;
        }
        entry->second = cuts;
        return true;
    }

    void FirstCutDone() {
        const std::lock_guard guard(lock);
        ++done;
        if (progress) {
            progress({.depth = depth,
                      .done = done,
                      .total = candidates.size(),
                      .solutions = solution.empty() ? 0u : 1u});
        }
    }
};

// One thread's share of a round: the sequences that start with the first cuts it takes, played in a game of
// its own that it keeps as long as the scene in it is the one the next sequence starts from.
class RoundWorker {
public:
    explicit RoundWorker(Round& round) : round_(round) {}

    void Run() {
        for (size_t first = round_.nextFirst++; first < round_.candidates.size() && !round_.found;
             first = round_.nextFirst++) {
            if (round_.depth == 1) {
                if (Reach({})) {
                    TryLast({}, {first});
                }
            } else {
                Expand({first});
            }
            round_.FirstCutDone();
        }
    }

private:
    // Follows `cuts` to every longer sequence up to the round's depth.
    void Expand(const std::vector<size_t>& cuts) {
        if (round_.found || !Reach(cuts) || !round_.FirstVisit(game_->StateHash(), cuts.size())) {
            return;
        }
        const std::vector<size_t> next = DifferentCuts();
        if (static_cast<int>(cuts.size()) + 1 == round_.depth) {
            TryLast(cuts, next);
            return;
        }
        for (const size_t cut : next) {
            std::vector<size_t> longer = cuts;
            longer.push_back(cut);
            Expand(longer);
        }
    }

    // Each of `last` after `cuts`, undoing it again when the rewind restores the scene.
    void TryLast(const std::vector<size_t>& cuts, const std::vector<size_t>& last) {
        for (const size_t cut : last) {
            if (round_.found || !Reach(cuts)) {
                return;
            }
            if (game_->CutKey(round_.candidates[cut], round_.samePlace).empty()) {
                continue;
            }
            if (!game_->Play(round_.candidates[cut])) {
                continue;
            }
            std::vector<size_t> played = cuts;
            played.push_back(cut);
            if (game_->Won()) {
                round_.Found(played);
                return;
            }
            if (!game_->Rewind()) {
                inGame_ = played;
                stale_ = true;
            }
        }
    }

    // The candidates that cut the scene as it stands, one of each way of cutting it.
    std::vector<size_t> DifferentCuts() const {
        std::vector<size_t> cuts;
        std::set<std::string> ways;
        for (size_t i = 0; i < round_.candidates.size(); ++i) {
            if (std::string way = game_->CutKey(round_.candidates[i], round_.samePlace);
                !way.empty() && ways.insert(std::move(way)).second) {
                cuts.push_back(i);
            }
        }
        return cuts;
    }

    // Brings the game to the scene after `cuts`: on from the game in hand when it is on the way there, else
    // from a fresh game. False when a cut no longer cuts, or the level is won before the last one.
    bool Reach(const std::vector<size_t>& cuts) {
        const bool onTheWay = game_ && !stale_ && inGame_.size() <= cuts.size() &&
                              std::equal(inGame_.begin(), inGame_.end(), cuts.begin());
        if (!onTheWay) {
            // The engine keeps one game per thread: the old one goes before the new one comes.
            game_.reset();
            game_ = std::make_unique<SolverGame>(round_.levelFolder, round_.mode, round_.number);
            inGame_.clear();
            stale_ = !game_->loadError().empty();
            if (stale_) {
                return false;
            }
        }
        while (inGame_.size() < cuts.size()) {
            const size_t cut = cuts[inGame_.size()];
            inGame_.push_back(cut);
            if (!game_->Play(round_.candidates[cut])) {
                stale_ = true;
                return false;
            }
            if (game_->Won()) {
                round_.Found(inGame_);
                stale_ = true;
                return false;
            }
        }
        return true;
    }

    Round& round_;
    std::unique_ptr<SolverGame> game_;
    // The cuts played in the game in hand; stale when its scene is no longer the one after them.
    std::vector<size_t> inGame_;
    bool stale_ = true;
};

}  // namespace

SolveResult LevelSolver::Solve(const fs::path& file, const Options& options) {
    SolveResult result;
    result.loadError = LevelFileProblem(file);
    if (!result.loadError.empty()) {
        return result;
    }
    const fs::path levelFolder = file.parent_path().parent_path();
    const GameMode mode = *ParseGameMode(file.parent_path().filename().string());
    const int number = *LevelNumberOf(file);
    std::vector<CutSegment> candidates;
    {
        const SolverGame probe(levelFolder, mode, number);
        if (!probe.loadError().empty()) {
            result.loadError = probe.loadError();
            return result;
        }
        result.par = probe.par();
        candidates = probe.Candidates(options.samePlace);
    }
    result.candidates = candidates.size();
    const int deepest = options.depth > 0 ? options.depth : std::clamp(result.par, 1, DEFAULT_MAX_DEPTH);
    unsigned threads =
        options.threads > 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max<size_t>(1, candidates.size())));

    for (int depth = 1; depth <= deepest && result.solution.empty(); ++depth) {
        result.depth = depth;
        Round round{.levelFolder = levelFolder,
                    .mode = mode,
                    .number = number,
                    .candidates = candidates,
                    .depth = depth,
                    .samePlace = options.samePlace,
                    .progress = options.progress};
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < threads; ++t) {
            workers.emplace_back([&round] { RoundWorker(round).Run(); });
        }
        for (std::thread& worker : workers) {
            worker.join();
        }
        for (const size_t cut : round.solution) {
            result.solution.push_back(candidates[cut]);
        }
    }
    return result;
}
