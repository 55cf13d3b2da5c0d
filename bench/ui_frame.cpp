// Frame cost of the UI: the layout pass and the draw-list walk of a scene shaped like a room (walls
// of pictures under canvas groups, a masked item strip with a layout group, labels, an emitter), a
// pointer hit-test over it, and the emitter's step. Allocations per frame are reported (a counting
// global allocator) and should be zero once the buffers have grown.
#include <benchmark/benchmark.h>

#include <string>

#include "allocation_counter.h"

#include "engine/core/scene.h"
#include "engine/fx/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"

namespace {

using namespace engine;

GameObject* Box(Scene& scene, GameObject* parent, const std::string& name, Vec2 at, Vec2 size) {
  GameObject* o = scene.CreateObject(name, parent);
  o->transform.anchoredPosition = at;
  o->transform.sizeDelta = size;
  return o;
}

// Four walls of `perWall` pictures (every fifth turned, each wall under a group), an item strip of 8
// slots in a mask, 10 labels, a fade cover, and an emitter with 200 particles.
struct RoomScene {
  Scene scene;
  ParticleSystem* particles = nullptr;

  explicit RoomScene(int perWall) {
    GameObject* game = scene.CreateObject("CanvasGame");
    game->AddComponent<Canvas>();
    for (int w = 0; w < 4; ++w) {
      GameObject* wall = Box(scene, game, "Wall" + std::to_string(w), {0, 0}, {1080, 1920});
      wall->AddComponent<CanvasGroup>()->alpha = w == 0 ? 1.0f : 0.5f;
      wall->AddComponent<Image>();
      for (int i = 0; i < perWall; ++i) {
        Vec2 at{float((i * 137) % 900) - 450, float((i * 211) % 1700) - 850};
        GameObject* o = Box(scene, wall, "Picture" + std::to_string(i), at, {120, 120});
        o->AddComponent<Image>()->color.a = i % 3 ? 1.0f : 0.6f;
        if (i % 5 == 0) o->transform.SetLocalRotation(30);
        if (i % 7 == 0) o->AddComponent<Button>();
      }
    }
    GameObject* viewport = Box(scene, game, "ItemViewport", {0, -800}, {900, 160});
    viewport->AddComponent<Image>();
    viewport->AddComponent<Mask>()->showMaskGraphic = false;
    GameObject* strip = Box(scene, viewport, "ItemStrip", {0, 0}, {1400, 140});
    auto* row = strip->AddComponent<HorizontalLayoutGroup>();
    row->childControlWidth = row->childControlHeight = false;
    row->spacing = 10;
    for (int i = 0; i < 8; ++i)
      Box(scene, strip, "Slot" + std::to_string(i), {0, 0}, {140, 140})->AddComponent<Image>();
    for (int i = 0; i < 10; ++i) {
      auto* text =
          Box(scene, game, "Label" + std::to_string(i), {0, 700.0f - i * 120}, {800, 100})->AddComponent<Text>();
      text->text = i % 2 ? "ヒントを見る" : "Find the key before the bell rings";
      text->fontSize = 40;
    }
    GameObject* fade = scene.CreateObject("CanvasFade");
    fade->AddComponent<Canvas>()->sortingOrder = 100;
    Box(scene, fade, "ImageFade", {0, 0}, {9999, 9999})->AddComponent<Image>()->color = Color::Clear();
    particles = Box(scene, game, "Steam", {0, 0}, {100, 100})->AddComponent<ParticleSystem>();
    particles->emissionRate = 40;
    particles->prewarm = true;
    particles->Stop();
    particles->Play();
  }
};

void BM_UiDrawList(benchmark::State& state) {
  RoomScene room(int(state.range(0)));
  UiRenderer renderer;
  DrawList list;
  list.SetPixelScale(0.5f);
  for (int i = 0; i < 5; ++i) renderer.Build(room.scene, list);
  const size_t before = engine::test::AllocationCount();
  for (auto _ : state) {
    renderer.Build(room.scene, list);
    benchmark::DoNotOptimize(list.size());
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(double(engine::test::AllocationCount() - before) / double(state.iterations()));
  state.counters["quads"] = double(list.size());
}
BENCHMARK(BM_UiDrawList)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
  RoomScene room(int(state.range(0)));
  EventSystem events(&room.scene);
  for (int i = 0; i < 5; ++i) events.RaycastAll({540, 960});
  const size_t before = engine::test::AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(events.RaycastAll({540, 960}).size());
  state.counters["allocs/frame"] =
      benchmark::Counter(double(engine::test::AllocationCount() - before) / double(state.iterations()));
}
BENCHMARK(BM_UiRaycast)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_ParticleStep(benchmark::State& state) {
  RoomScene room(0);
  for (int i = 0; i < 60; ++i) room.particles->Simulate(1.0f / 60);
  const size_t before = engine::test::AllocationCount();
  for (auto _ : state) room.particles->Simulate(1.0f / 60);
  state.counters["allocs/frame"] =
      benchmark::Counter(double(engine::test::AllocationCount() - before) / double(state.iterations()));
  state.counters["particles"] = room.particles->particleCount();
}
BENCHMARK(BM_ParticleStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
