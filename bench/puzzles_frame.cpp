// A frame with every cycling puzzle kind on screen (the puzzles fixture with all four walls shown)
// and a tween running, with and without the draw list. The kinds' per-frame work is their settle
// timers and the mirrors that follow them; a steady frame should allocate nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "allocation_counter.h"
#include "bench/headless_game.h"
#include "engine/time/easing.h"
#include "engine/time/rect_tweens.h"
#include "game/rooms/room.h"

namespace {

constexpr int WARM_UP_FRAMES = 120;

void BM_PuzzlesFrame(benchmark::State& state, bool drawList) {
  bench::HeadlessGame game(std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/puzzles/content");
  if (std::string problem = game.Load(0); !problem.empty()) return state.SkipWithError(problem.c_str());
  game.SetDrawList(drawList);
  game.Frame();
  Room* room = Room::instance.Get();
  if (!room) return state.SkipWithError("the fixture has no Room");
  for (const auto& wall : room->rooms)
    if (wall) wall->SetActive(true);
  engine::GameObject* knob = engine::SceneManager::GetActiveScene()->Find("CanvasGame/Rooms/3/3/Sliders/T1/Knob");
  if (!knob) return state.SkipWithError("the fixture has no slider knob");
  engine::RectTweens::LocalMoveX(knob->transform, 300, 0.5f)
      .SetEase(engine::Ease::InOutQuad)
      .SetLoops(-1, engine::LoopType::Yoyo);
  for (int i = 0; i < WARM_UP_FRAMES; ++i) game.Frame();

  const size_t before = engine::test::AllocationCount();
  for (auto _ : state) game.Frame();
  state.counters["allocs_per_frame"] = double(engine::test::AllocationCount() - before) / double(state.iterations());
}
BENCHMARK_CAPTURE(BM_PuzzlesFrame, update, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PuzzlesFrame, update_and_draw_list, true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
