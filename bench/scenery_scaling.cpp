// How the update pass scales with flag-driven scenery: 100, 1,000 and 10,000 pictures whose look
// follows the flags (SupplementsManager: shown once its need-flags are set, gone for good once its
// remove-flag is), a third each waiting, shown and removed. Printed per object; a steady frame
// should allocate nothing.
#include <benchmark/benchmark.h>

#include <chrono>

#include "allocation_counter.h"
#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/platform/storage.h"
#include "engine/ui/image.h"
#include "game/rooms/supplements_manager.h"
#include "game/state/save_data.h"
#include "game/state/save_manager.h"

namespace {

void BM_SceneryUpdate(benchmark::State& state) {
  const int count = int(state.range(0));
  engine::ResetProcess();
  {
    engine::Scene scene;
    auto* flags = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
    // Flags 1 to 20 set: scenery needing flag 10 shows, scenery removed by flag 15 is gone.
    for (int i = 1; i <= 20; ++i) flags->flag.enableFlag[static_cast<size_t>(i)] = true;
    engine::GameObject* view = scene.CreateObject("View");
    for (int i = 0; i < count; ++i) {
      engine::GameObject* picture = scene.CreateObject("Picture", view);
      picture->AddComponent<engine::Image>();
      auto* scenery = picture->AddComponent<SupplementsManager>();
      switch (i % 3) {
        case 0: scenery->needFlagIDs = {30}; break;     // waiting for a later step
        case 1: scenery->needFlagIDs = {5, 10}; break;  // shown
        default:
          scenery->needFlagIDs = {5};
          scenery->removeFlagID = 15;
          break;  // used up
      }
    }
    scene.Update();  // Start runs, buffers reach their steady size
    scene.FlushDestroyed();

    const size_t before = engine::test::AllocationCount();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      scene.Update();
      scene.FlushDestroyed();
    }
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    state.counters["allocs_per_frame"] = double(engine::test::AllocationCount() - before) / double(state.iterations());
    state.counters["ns_per_object"] = spent.count() / double(state.iterations()) / double(count);
  }
  engine::ResetProcess();
}
BENCHMARK(BM_SceneryUpdate)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
