// Load time of each scene of the content the stage benchmarks use (the game's, or the fixture room
// until the stage exists): read the file, build, resolve references and bindings, load its pictures
// and wake, as a scene change does. The scene is unloaded outside the timing.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/headless_game.h"

namespace {

void BM_SceneFile(benchmark::State& state, int index) {
  bench::HeadlessGame game;
  for (auto _ : state) {
    if (std::string problem = game.Load(index); !problem.empty()) {
      state.SkipWithError(problem.c_str());
      break;
    }
    state.PauseTiming();
    state.counters["objects"] = double(engine::SceneManager::GetActiveScene()->ObjectCount());
    engine::SceneManager::UnloadAll();
    engine::SingleInstanceRegistry::ResetAll();
    state.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  engine::Assets::SetContentRoot(bench::ContentRoot());
  std::vector<std::string> problems;
  engine::SceneCatalog catalog = engine::SceneCatalog::Scan(problems);
  for (auto& [index, path] : catalog.scenes()) {
    std::string name = "BM_SceneFile/" + path.substr(path.rfind('/') + 1);
    benchmark::RegisterBenchmark(name.c_str(), BM_SceneFile, index)->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
