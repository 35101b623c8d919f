#include <benchmark/benchmark.h>

#include "flow/controller.h"
#include "platform/log/log.h"
#include "platform/store/preference_store.h"
#include "profile/pref_info.h"

namespace {

// Goal: the statistics of every level of the basic modes, as the level list and the cloud record
// read them, in at most 0.2 ms.
void LevelStatsOfEveryLevel(benchmark::State& state) {
    Log log;
    const auto store = PreferenceStore::InMemory(log);
    for (int mode = 0; mode < Controller::TOTAL_BASIC_MODE; ++mode) {
        for (int level = 1; level <= Controller::GetTotalLevel(static_cast<GameMode>(mode)); level += 2) {
            PrefInfo::SetLevelStats(level, static_cast<GameMode>(mode), true, true, false, level % 3 == 0);
        }
    }
    for (auto _ : state) {
        int finished = 0;
        for (int mode = 0; mode < Controller::TOTAL_BASIC_MODE; ++mode) {
            const auto gameMode = static_cast<GameMode>(mode);
            for (int level = 1; level <= Controller::GetTotalLevel(gameMode); ++level) {
                finished += PrefInfo::GetLevelStats(level, gameMode)[1] ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(finished);
    }
    state.SetLabel("goal <= 0.2 ms");
}
BENCHMARK(LevelStatsOfEveryLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
