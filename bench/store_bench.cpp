/*
 * Times integer reads and writes on an in-memory preference store filled with two keys per level
 * of every basic mode. Each benchmark builds its own store before the timed loop, so filling it is
 * not part of the result.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "flow/controller.h"
#include "platform/log/log.h"
#include "platform/store/preference_store.h"

namespace {

// A store about the size of a long-played profile: statistics and stars for every level.
std::unique_ptr<PreferenceStore> PlayedProfile(Log& log) {
    auto store = PreferenceStore::InMemory(log);
    for (int mode = 0; mode < Controller::TOTAL_BASIC_MODE; ++mode) {
        const std::string name(ToString(static_cast<GameMode>(mode)));
        for (int level = 1; level <= Controller::GetTotalLevel(static_cast<GameMode>(mode)); ++level) {
            store->SetString("LEVEL_" + std::to_string(level) + "_" + name + "_STATS", "1101");
            store->SetInt("TotalStar_" + std::to_string(level) + "_" + name, 3);
        }
    }
    store->Flush();
    return store;
}

// Goal: a cached read costs at most 100 ns.
void CachedRead(benchmark::State& state) {
    Log log;
    const auto store = PlayedProfile(log);
    // Built once outside the loop, so that the cost of making the string does not count towards
    // the read.
    const std::string key = "TotalStar_80_CollectAllStar";
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt(key));
    }
    state.SetLabel("goal <= 100 ns");
}
BENCHMARK(CachedRead);

void CachedWrite(benchmark::State& state) {
    Log log;
    const auto store = PlayedProfile(log);
    const std::string key = "TotalStar_80_CollectAllStar";
    int32_t stars = 0;
    for (auto _ : state) {
        // The mask runs the value through 1, 2, 3, 0 and round again, so no write repeats the one
        // before it.
        store->SetInt(key, ++stars & 3);
    }
    benchmark::DoNotOptimize(store->GetInt(key));
}
BENCHMARK(CachedWrite);

}  // namespace

BENCHMARK_MAIN();
