#include <benchmark/benchmark.h>

#include "content/game_sprites.h"
#include "platform/render/sprite_atlas.h"

namespace {

// Goal: the whole set is painted and packed in well under 100 ms, a small share of the 250 ms start-up.
void PaintAndPackTheGameSet(benchmark::State& state) {
    for (auto _ : state) {
        SpriteAtlas atlas;
        PaintGameSprites(atlas);
        atlas.Pack();
        benchmark::DoNotOptimize(atlas.pages());
    }
    state.SetLabel("goal < 100 ms");
}
BENCHMARK(PaintAndPackTheGameSet)->Unit(benchmark::kMillisecond)->UseRealTime();

void PackTheGameSet(benchmark::State& state) {
    SpriteAtlas atlas;
    PaintGameSprites(atlas);
    for (auto _ : state) {
        atlas.Pack();
        benchmark::DoNotOptimize(atlas.pages());
    }
}
BENCHMARK(PackTheGameSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
