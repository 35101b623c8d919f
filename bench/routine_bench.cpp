/*
 * Times the waking of many coroutines that do nothing but wait again. The clock and the routines
 * are driven directly, not through Game::Step, which keeps the rest of a frame out of the
 * measurement.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/game.h"

namespace {

class Waiter : public ComponentBase<Waiter> {
public:
    static Routine WaitForever() {
        // Never finishes, so the number of pending routines stays the same in each iteration.
        for (;;) {
            co_await Wait::frame();
        }
    }
};

// Goal: resuming 10,000 pending routines in one frame takes at most 1 ms.
void ResumeTenThousandRoutines(benchmark::State& state) {
    Game game(Game::Settings{.profilePath = "", .seed = 1, .captureLog = true});
    auto& waiter = game.scene().CreateNode("Waiter").AddComponent<Waiter>();
    for (int i = 0; i < 10000; ++i) {
        waiter.StartRoutine(Waiter::WaitForever());
    }
    for (auto _ : state) {
        game.clock().BeginFrame(1.0 / 60.0);
        game.scene().routines().ResumeFrame();
    }
    state.SetLabel("goal <= 1 ms per frame");
}
BENCHMARK(ResumeTenThousandRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
