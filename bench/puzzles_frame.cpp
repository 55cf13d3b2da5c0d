// A frame with every puzzle kind on screen (the puzzles fixture, then the sequences fixture, each
// with all four walls shown) and a tween running, with and without the draw list; the cycling frame also has a pattern
// lock with a drag under way. The kinds' per-frame work is their settle timers, the mirrors that follow them and the
// lock's line that follows the finger; a steady frame should allocate nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "allocation_counter.h"
#include "bench/headless_game.h"
#include "engine/time/easing.h"
#include "engine/time/rect_tweens.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "game/puzzles/pattern.h"
#include "game/rooms/room.h"

namespace {

constexpr int WARM_UP_FRAMES = 120;

// A 3 x 3 pattern lock, its circles' pointer events bound to the lock, and a line template.
void AddPatternLock(engine::Scene& scene, engine::GameObject* view) {
  engine::GameObject* o = scene.CreateObject("Lock", view);
  o->transform.sizeDelta = {600, 600};
  auto* lock = o->AddComponent<Pattern>();
  lock->answer = "0123";
  engine::GameObject* line = scene.CreateObject("Line", o);
  line->transform.sizeDelta = {12, 0};
  line->transform.pivot = {0.5f, 0};
  line->AddComponent<engine::Image>()->raycastTarget = false;
  line->SetActive(false);
  lock->lineTemplate = line;
  for (int i = 0; i < 9; ++i) {
    engine::GameObject* c = scene.CreateObject("Circle" + std::to_string(i), o);
    c->transform.anchoredPosition = {200.0f * float(i % 3 - 1), 200.0f * float(1 - i / 3)};
    c->AddComponent<engine::Image>();
    auto* idf = c->AddComponent<CircleIdentifier>();
    idf->id = i;
    auto* trigger = c->AddComponent<engine::EventTrigger>();
    engine::Ref<Pattern> p(lock);
    engine::Ref<CircleIdentifier> circle(idf);
    trigger->AddListener(engine::PointerEventType::PointerDown, [p, circle](auto&) { p->PressCircle(circle.Get()); });
    trigger->AddListener(engine::PointerEventType::PointerEnter, [p, circle](auto&) { p->EnterCircle(circle.Get()); });
  }
}

// The fixture's content folder and the object a looping tween moves.
struct Fixture {
  const char* content;
  const char* tweened;
  bool patternLock;  // a lock mid-drag on the last wall
};
constexpr Fixture CYCLING{"puzzles", "CanvasGame/Rooms/3/3/Sliders/T1/Knob", true};
constexpr Fixture SEQUENCES{"sequences", "CanvasGame/Rooms/1/1/Seesaw/Plank", false};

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
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  // The event system outlives the drag: the finger stays down through the timed frames.
  std::unique_ptr<engine::EventSystem> events;
  if (fixture.patternLock) {
    // On the last wall, so that no puzzle of another wall lies over its circles.
    engine::GameObject* view = scene->Find("CanvasGame/Rooms/4/4");
    if (!view) return state.SkipWithError("the fixture has no view 4");
    AddPatternLock(*scene, view);
    game.Frame();
    // The finger went from circle 0 through circle 1 and rests between 1 and 2: one line is fixed,
    // the next is stretched to the finger every frame.
    events = std::make_unique<engine::EventSystem>(scene);
    const engine::Vec2 c0 = engine::EventSystem::CenterOf(*scene->Find("CanvasGame/Rooms/4/4/Lock/Circle0"));
    events->PointerDown(c0);
    game.Frame();
    for (int step = 1; step <= 10; ++step) {
      events->PointerMove(c0 + engine::Vec2{30.0f * float(step), 0});
      game.Frame();
    }
  }
  for (int i = 0; i < WARM_UP_FRAMES; ++i) game.Frame();
  if (fixture.patternLock) {
    auto* lock = scene->Find("CanvasGame/Rooms/4/4/Lock")->GetComponent<Pattern>();
    if (lock->lines.size() != 2) return state.SkipWithError("the drag did not reach the second circle");
  }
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
