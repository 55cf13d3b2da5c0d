// Allocations per steady frame of the stage in a real window: the whole frame as `escape play` runs
// it (event pump, update passes, draw list, the window back end's render and present), counted by
// the counting global allocator. Needs a display; scripts/bench runs it under Xvfb.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "allocation_counter.h"
#include "app/runtime.h"
#include "engine/core/scene.h"
#include "engine/data/scene_manager.h"

namespace {

// Long enough for the opening of the scene (fades, first tweens, texture uploads) to settle.
constexpr int WARM_UP_FRAMES = 600;

void BM_WindowFrame(benchmark::State& state) {
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display: run it under xvfb-run");
    return;
  }
  char pattern[] = "/tmp/escape-bench-window-XXXXXX";
  const std::string dataDir = mkdtemp(pattern) ? pattern : "/tmp/escape-bench-window";
  {
    app::Runtime runtime;
    app::RuntimeOptions options;
    options.window = true;
    options.mute = true;
    options.width = int(state.range(0));
    options.height = int(state.range(1));
    options.dataDir = dataDir;
    std::string error;
    if (!runtime.Start(options, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    if (!runtime.LoadScene(1)) {
      state.SkipWithError("the stage was refused");
      return;
    }
    constexpr double STEP = 1.0 / 60;
    for (int i = 0; i < WARM_UP_FRAMES; ++i) runtime.Frame(STEP);

    const size_t before = engine::test::AllocationCount();
    for (auto _ : state) runtime.Frame(STEP);
    state.counters["allocs_per_frame"] = double(engine::test::AllocationCount() - before) / double(state.iterations());
    state.counters["objects"] = double(engine::SceneManager::GetActiveScene()->ObjectCount());
  }
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}
BENCHMARK(BM_WindowFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
