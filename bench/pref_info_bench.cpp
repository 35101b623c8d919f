#include <benchmark/benchmark.h>

#include "base/game_tables.h"
#include "platform/log/log.h"
#include "platform/store/preference_store.h"
#include "profile/pref_info.h"

namespace {

// Every level of the basic modes with every other one played, as a returning player's profile holds them.
void PlayEveryOtherLevel() {
    for (int mode = 0; mode < GameTables::TOTAL_BASIC_MODE; ++mode) {
        const auto gameMode = static_cast<GameMode>(mode);
        for (int level = 1; level <= GameTables::GetTotalLevel(gameMode); level += 2) {
            PrefInfo::SetLevelStats(level, gameMode, true, true, false, level % 3 == 0);
            PrefInfo::SetTotalStar(level, gameMode, level % 4);
        }
    }
}

// Goal: the statistics of every level of the basic modes, as the level list and the cloud record
// read them, in at most 0.2 ms.
void LevelStatsOfEveryLevel(benchmark::State& state) {
    Log log;
    const auto store = PreferenceStore::InMemory(log);
    PlayEveryOtherLevel();
    for (auto _ : state) {
        int finished = 0;
        for (int mode = 0; mode < GameTables::TOTAL_BASIC_MODE; ++mode) {
            const auto gameMode = static_cast<GameMode>(mode);
            for (int level = 1; level <= GameTables::GetTotalLevel(gameMode); ++level) {
                finished += PrefInfo::GetLevelStats(level, gameMode)[1] ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(finished);
    }
    state.SetLabel("goal <= 0.2 ms");
}
BENCHMARK(LevelStatsOfEveryLevel)->Unit(benchmark::kMicrosecond);

// Goal: the stars, finish flags and chapter locks of every level of the basic modes, which the level
// list reads besides the statistics, and a coin earned per level, in at most 0.2 ms.
void ProgressOfEveryLevel(benchmark::State& state) {
    Log log;
    const auto store = PreferenceStore::InMemory(log);
    PlayEveryOtherLevel();
    for (auto _ : state) {
        int progress = 0;
        for (int mode = 0; mode < GameTables::TOTAL_BASIC_MODE; ++mode) {
            const auto gameMode = static_cast<GameMode>(mode);
            for (int level = 1; level <= GameTables::GetTotalLevel(gameMode); ++level) {
                progress += PrefInfo::GetTotalStar(level, gameMode);
                progress += PrefInfo::IsThisLevelFinished(level, gameMode) ? 1 : 0;
                progress += PrefInfo::GetChapterUnlock((level - 1) / 16, gameMode) ? 1 : 0;
                PrefInfo::SetCoin(PrefInfo::GetCoin() + 1);
            }
        }
        benchmark::DoNotOptimize(progress);
    }
    state.SetLabel("goal <= 0.2 ms");
}
BENCHMARK(ProgressOfEveryLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
