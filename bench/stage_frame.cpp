// Frame cost of the stage scene stepped headless on the fixed clock: the update passes alone (input,
// fixed steps, Update, routines, tweens, end of frame) and those plus building the draw list (layout,
// draw order, text lookup), as `escape run` steps it. Allocations per steady frame are counted by a
// counting global allocator; the target is 0.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "bench/headless_game.h"

namespace {

// Long enough for the opening of a scene (fades, first tweens, text caches) to settle.
constexpr int WARM_UP_FRAMES = 600;

void BM_StageFrame(benchmark::State& state, bool drawList) {
  bench::HeadlessGame game;
  if (std::string problem = game.Load(1); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  game.SetDrawList(drawList);
  for (int i = 0; i < WARM_UP_FRAMES; ++i) game.Frame();

  const size_t before = engine::test::AllocationCount();
  for (auto _ : state) game.Frame();
  state.counters["allocs_per_frame"] = double(engine::test::AllocationCount() - before) / double(state.iterations());
  state.counters["objects"] = double(engine::SceneManager::GetActiveScene()->ObjectCount());
}
BENCHMARK_CAPTURE(BM_StageFrame, update, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StageFrame, update_and_draw_list, true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
