// Load time of each scene: read the file, build, resolve references and bindings, load its pictures
// and wake, as a scene change does (the scene is unloaded outside the timing). Every scene of the
// game's content, and the stand-in room for as long as the game has no stage scene.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/headless_game.h"

namespace {

void BM_SceneFile(benchmark::State& state, std::string contentRoot, int index) {
  bench::HeadlessGame game(contentRoot);
  for (auto _ : state) {
    if (std::string problem = game.Load(index); !problem.empty()) {
      state.SkipWithError(problem.c_str());
      break;
    }
    state.PauseTiming();
    state.counters["objects"] = double(engine::SceneManager::GetActiveScene()->ObjectCount());
    engine::ResetProcess();
    state.ResumeTiming();
  }
}

// Every scene of a content folder, or only scene `only` of it.
void RegisterScenesOf(const std::string& contentRoot, const std::string& label, int only = -1) {
  engine::Assets::SetContentRoot(contentRoot);
  std::vector<std::string> problems;
  const engine::SceneCatalog catalog = engine::SceneCatalog::Scan(problems);
  for (auto& [index, path] : catalog.scenes()) {
    if (only >= 0 && index != only) continue;
    std::string name = "BM_SceneFile/" + label + path.substr(path.rfind('/') + 1);
    benchmark::RegisterBenchmark(name.c_str(), BM_SceneFile, contentRoot, index)->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string game = std::string(ESCAPE_SOURCE_DIR) + "/content";
  RegisterScenesOf(game, "");
  if (bench::ContentRoot() != game) RegisterScenesOf(bench::ContentRoot(), "stand-in:", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
