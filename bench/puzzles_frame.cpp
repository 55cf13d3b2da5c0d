// A frame with every puzzle kind on screen (the puzzles fixture, then the sequences fixture, each
// with all four walls shown) and a tween running, with and without the draw list. The kinds'
// per-frame work is their settle timers and the mirrors that follow them; a steady frame should
// allocate nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "allocation_counter.h"
#include "bench/headless_game.h"
#include "engine/time/easing.h"
#include "engine/time/rect_tweens.h"
#include "game/rooms/room.h"

namespace {

constexpr int WARM_UP_FRAMES = 120;

// The fixture's content folder and the object a looping tween moves.
struct Fixture {
  const char* content;
  const char* tweened;
};
constexpr Fixture CYCLING{"puzzles", "CanvasGame/Rooms/3/3/Sliders/T1/Knob"};
constexpr Fixture SEQUENCES{"sequences", "CanvasGame/Rooms/1/1/Seesaw/Plank"};

void BM_PuzzlesFrame(benchmark::State& state, Fixture fixture, bool drawList) {
  bench::HeadlessGame game(std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/" + fixture.content + "/content");
  if (std::string problem = game.Load(0); !problem.empty()) return state.SkipWithError(problem.c_str());
  game.SetDrawList(drawList);
  game.Frame();
  Room* room = Room::instance.Get();
  if (!room) return state.SkipWithError("the fixture has no Room");
  for (const auto& wall : room->rooms)
    if (wall) wall->SetActive(true);
  engine::GameObject* knob = engine::SceneManager::GetActiveScene()->Find(fixture.tweened);
  if (!knob) return state.SkipWithError("the fixture lacks the tweened object");
  engine::RectTweens::LocalMoveX(knob->transform, 300, 0.5f)
      .SetEase(engine::Ease::InOutQuad)
      .SetLoops(-1, engine::LoopType::Yoyo);
  for (int i = 0; i < WARM_UP_FRAMES; ++i) game.Frame();

  const size_t before = engine::test::AllocationCount();
  for (auto _ : state) game.Frame();
  state.counters["allocs_per_frame"] = double(engine::test::AllocationCount() - before) / double(state.iterations());
}
BENCHMARK_CAPTURE(BM_PuzzlesFrame, update, CYCLING, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PuzzlesFrame, update_and_draw_list, CYCLING, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PuzzlesFrame, sequences_update, SEQUENCES, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PuzzlesFrame, sequences_update_and_draw_list, SEQUENCES, true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
