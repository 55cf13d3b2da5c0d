// A stage frame with ambient loops running: the ambient fixture with all four walls shown (its
// particle clues and lift included) and its tween loops copied until `loops` of them play, against
// the same frame with every loop stopped. (t(20) - t(0)) / 20 is the cost of one loop; a steady
// frame should allocate nothing either way.
#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "bench/headless_game.h"
#include "game/animations/animation.h"
#include "game/rooms/room.h"

namespace {

constexpr int WARM_UP_FRAMES = 600;  // past the first repetition of the longest clue

void BM_AmbientFrame(benchmark::State& state) {
  const size_t loops = size_t(state.range(0));  // at most 20
  bench::HeadlessGame game(std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/ambient/content");
  if (std::string problem = game.Load(0); !problem.empty()) return state.SkipWithError(problem.c_str());
  game.Frame();
  Room* room = Room::instance.Get();
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  if (!room || !scene) return state.SkipWithError("the fixture has no Room");
  for (const auto& wall : room->rooms)
    if (wall) wall->SetActive(true);

  // The loops that repeat forever (Light, Owl and Mochi end after 100 rounds, which a long run
  // would pass), copied round-robin until there are enough; the others stay stopped.
  const std::set<std::string> forever{"Fan", "Balloon", "Sky", "Sleeper", "Pot", "Toilet"};
  std::vector<Animation*> originals;
  for (Animation* loop : scene->FindComponents<Animation>()) {
    if (forever.count(loop->gameObject()->name)) originals.push_back(loop);
    else loop->SetEnabled(false);
  }
  if (originals.empty()) return state.SkipWithError("the fixture has no ambient loops");
  std::vector<Animation*> running = originals;
  for (size_t i = 0; running.size() < 20; ++i) {
    engine::GameObject* original = originals[i % originals.size()]->gameObject();
    running.push_back(scene->Clone(*original, original->parent())->GetComponent<Animation>());
  }
  for (size_t i = loops; i < running.size(); ++i) running[i]->SetEnabled(false);
  for (int i = 0; i < WARM_UP_FRAMES; ++i) game.Frame();
  for (size_t i = 0; i < loops; ++i)
    if (!running[i]->seq.IsPlaying()) return state.SkipWithError("a loop is not playing after the warm-up");

  const size_t before = engine::test::AllocationCount();
  for (auto _ : state) game.Frame();
  state.counters["allocs_per_frame"] = double(engine::test::AllocationCount() - before) / double(state.iterations());
  state.counters["loops"] = double(loops);
}
BENCHMARK(BM_AmbientFrame)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
