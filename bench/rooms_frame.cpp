// The rooms fixture scene at play: a steady frame with the scenery checks of a shown wall (need-
// and remove-flags on pictures and a text), a view's particles and the room's key polling, with
// allocations per frame (they should be zero: the checks run every frame for every shown picture);
// and the cost of one wall turn, whose display-only copies are drawn offscreen.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "allocation_counter.h"

#include "engine/core/scene.h"
#include "engine/data/assets.h"
#include "engine/data/scene_loader.h"
#include "engine/time/frame_loop.h"
#include "engine/time/tween_manager.h"
#include "game/rooms/room.h"

namespace {

struct Fixture {
  std::unique_ptr<engine::Scene> scene;
  engine::FrameLoop loop;

  Fixture() {
    engine::Assets::SetContentRoot(std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/rooms/content");
    std::vector<std::string> problems;
    scene = engine::SceneLoader::LoadScene("scenes/0_rooms.json", 0, problems);
    if (!scene) return;
    engine::Scene::SetActive(scene.get());
    loop.Step(1.0 / 60);
  }
  ~Fixture() { engine::Scene::SetActive(nullptr); }
};

void BM_RoomsSteadyFrame(benchmark::State& state) {
  Fixture f;
  if (!f.scene) return state.SkipWithError("the fixture scene did not load");
  Room::instance->Warp(state.range(0) ? "2a" : "2");
  for (int i = 0; i < 120; ++i) f.loop.Step(1.0 / 60);
  const size_t before = engine::test::AllocationCount();
  for (auto _ : state) f.loop.Step(1.0 / 60);
  state.counters["allocs/frame"] =
      benchmark::Counter(double(engine::test::AllocationCount() - before) / double(state.iterations()));
}
BENCHMARK(BM_RoomsSteadyFrame)->ArgName("particles")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RoomsWallTurn(benchmark::State& state) {
  Fixture f;
  if (!f.scene) return state.SkipWithError("the fixture scene did not load");
  for (auto _ : state) {
    Room::instance->Move("right");
    state.PauseTiming();
    for (int i = 0; i < 31; ++i) f.loop.Step(1.0 / 60);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RoomsWallTurn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
