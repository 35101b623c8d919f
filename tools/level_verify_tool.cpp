/*
 * Runs the level verifier over many files at once and turns the verdicts into printed lines and an
 * exit code. Worker threads take file indices from a shared counter, verify without holding a
 * lock, then print and store the verdict under one mutex. Once all workers have joined, a single
 * thread compares the layouts of the loaded levels pairwise and counts the failures. Repeats can
 * be found no sooner, since they need the verdicts of other files.
 */
#include "tools/level_verify_tool.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/core/data_folder.h"
#include "tools/level_files.h"

namespace fs = std::filesystem;

namespace {

// "MoveTheBox/3.json": the part of the path that names the level.
std::string LevelName(const fs::path& file) {
    return (file.parent_path().filename() / file.filename()).string();
}

}  // namespace

LevelVerifyTool::LevelVerifyTool(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

void LevelVerifyTool::AddCommands(CLI::App& app) {
    // get_subcommand throws when "levels" does not exist yet, hence the need for the level check
    // tool to go first.
    CLI::App* levels = app.get_subcommand("levels");
    CLI::App* verify = levels->add_subcommand(
        "verify",
        "Play each level's hint headless and report whether it wins the level (exit code 1 if any fails)");
    // The options write straight into this object's fields and the callback captures `this`, so
    // the tool must outlive the parsing of the command line.
    verify->add_option("files", files_, "Level files (default: every level in the data folder)");
    verify->add_option("--pause", pause_, "Seconds of the player's pause before each cut")
        ->check(CLI::Range(0.0, 60.0));
    verify->callback([this] {
        if (const int exitCode = Verify(files_, 0, pause_); exitCode != 0) {
            throw CLI::RuntimeError(exitCode);
        }
    });
}

int LevelVerifyTool::Verify(const std::vector<fs::path>& files, unsigned threads, double pause) {
    std::vector<fs::path> toVerify = files;
    if (toVerify.empty()) {
        const fs::path folder = DataFolder() / "levels";
        toVerify = LevelFilesUnder(folder);
        if (toVerify.empty()) {
            out_ << "No level files in " << folder.string() << "\n";
        }
    }
    if (threads == 0) {
        // hardware_concurrency may return 0 when the number of cores is unknown; one worker is
        // used then.
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    // More workers than files would find nothing to do: 3 files on 8 cores get 3 threads. An empty
    // list still gets one, which ends at once.
    threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max<size_t>(1, toVerify.size())));

    std::atomic<size_t> next{0};
    std::mutex report;
    size_t done = 0;
    // Sized before the workers start, so each can store at its own index without the vector
    // growing under the others.
    std::vector<LevelVerdict> verdicts(toVerify.size());
    // Each worker runs its own headless games: the engine keeps one current game per thread.
    const auto work = [&] {
        // The atomic increment hands each index to one worker, and a slow level holds up no other
        // worker.
        for (size_t i = next++; i < toVerify.size(); i = next++) {
            LevelVerdict verdict = LevelVerifier::Verify(toVerify[i], pause);
            // Taken after the verification, so the games run in parallel while `done` and the
            // output lines stay in step.
            const std::lock_guard lock(report);
            ++done;
            out_ << Line(toVerify[i], verdict, done, toVerify.size()) << std::endl;
            if (!verdict.loadError.empty()) {
                err_ << toVerify[i].string() << ": " << verdict.loadError << "\n";
            }
            // Moved last, since the lines above still read the verdict.
            verdicts[i] = std::move(verdict);
        }
    };
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back(work);
    }
    // After the joins `verdicts` is read without the lock.
    for (std::thread& worker : workers) {
        worker.join();
    }
    std::vector<bool> repeated(toVerify.size(), false);
    for (size_t later = 0; later < toVerify.size(); ++later) {
        // Stops at the first match, so of three equal levels the second and third are both
        // reported as repeats of the first, and the first is not marked. Levels that did not load
        // are left out, having no layout to compare.
        for (size_t earlier = 0; earlier < later && !repeated[later]; ++earlier) {
            if (verdicts[later].loadError.empty() && verdicts[earlier].loadError.empty() &&
                verdicts[later].layout.SameAs(verdicts[earlier].layout)) {
                repeated[later] = true;
                out_ << LevelName(toVerify[later]) << "  " << LevelVerifier::LAYOUT
                     << ": the same objects at the same places as " << LevelName(toVerify[earlier]) << "\n";
            }
        }
    }
    size_t failed = 0;
    for (size_t i = 0; i < toVerify.size(); ++i) {
        // A level counts once, however many rules it breaks.
        failed += verdicts[i].Passed() && !repeated[i] ? 0 : 1;
    }
    out_ << toVerify.size() << " levels, " << toVerify.size() - failed << " passed, " << failed
         << " failed\n";
    return failed > 0 ? EXIT_FAILED : 0;
}

std::string LevelVerifyTool::Line(const fs::path& file, const LevelVerdict& verdict, size_t done,
                                  size_t total) {
    // Pads the running number to the width of the total, so the lines align: 7 of 120 gives "[
    // 7/120] ".
    const int width = static_cast<int>(std::to_string(total).size());
    char count[48];
    std::snprintf(count, sizeof count, "[%*zu/%zu] ", width, done, total);
    std::string line = count + LevelName(file);
    if (!verdict.loadError.empty()) {
        return line + "  LOAD ERROR";
    }
    char detail[96];
    if (verdict.won) {
        // "over par" is a remark; Passed does not look at the par, so it does not fail the level.
        std::snprintf(detail, sizeof detail, "  won     cuts %d/%d  %.2f s%s", verdict.cutsUsed, verdict.par,
                      verdict.secondsToWin, verdict.cutsUsed > verdict.par ? "  over par" : "");
    } else {
        std::snprintf(detail, sizeof detail, "  FAILED  cuts %d/%d  not won within %.0f s of the last cut",
                      verdict.cutsUsed, verdict.par, LevelVerifier::WIN_WINDOW);
    }
    line += detail;
    for (const std::string& fault : verdict.faults) {
        line += "\n    " + fault;
    }
    return line;
}
