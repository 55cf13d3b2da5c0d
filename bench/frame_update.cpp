// Frame cost of the component passes with 10,000 objects carrying a trivial per-frame component, and
// proof that a steady frame allocates nothing (a counting global allocator).
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/core/scene.h"

namespace {

class Spinner : public engine::Component {
 protected:
  void Update() override { transform().localEulerAngles.z += 1; }
};

void BM_SceneUpdate(benchmark::State& state) {
  engine::Scene scene;
  const int count = int(state.range(0));
  engine::GameObject* root = scene.CreateObject("Root");
  for (int i = 0; i < count; ++i) scene.CreateObject("Item", root)->AddComponent<Spinner>();
  scene.Update();  // Start runs, buffers reach their steady size
  scene.FlushDestroyed();

  const size_t before = engine::test::AllocationCount();
  for (auto _ : state) {
    scene.Update();
    scene.FlushDestroyed();
  }
  long perFrame = long(engine::test::AllocationCount() - before) / long(state.iterations());
  state.counters["allocs_per_frame"] = double(perFrame);
  state.counters["ns_per_object"] =
      benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  if (perFrame != 0) state.SkipWithError("a steady frame allocated");
}
BENCHMARK(BM_SceneUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
