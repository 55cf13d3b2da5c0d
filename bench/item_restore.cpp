// Reading a saved item list back at the start of the game scene, from a real box's size up to a
// damaged file's. The time per item must stay flat as the list grows (a reader that rescans what it
// has already built per element turns 100,000 items into a minute at start).
#include <benchmark/benchmark.h>

#include <string>

#include "game/state/save_data.h"
#include "game/state/save_manager.h"

namespace {

void BM_ReadSavedItems(benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  std::string list = "{\"target\":[";
  for (size_t i = 0; i < n; ++i) list += i ? ",{\"name\":16}" : "{\"name\":16}";
  list += "]}";
  for (auto _ : state) {
    auto items = RecordJson::FromJson<SaveData::Serialization<std::shared_ptr<Item>>>(list);
    benchmark::DoNotOptimize(items.ToList().data());
  }
  state.SetComplexityN(static_cast<int64_t>(n));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_ReadSavedItems)
    ->RangeMultiplier(10)
    ->Range(10, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
