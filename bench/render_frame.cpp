// Frame cost of the headless renderer: rebuilding a draw list of sprites and text and drawing it
// with the software back end, plus the cost of looking up cached text; allocations per frame are
// reported (a counting global allocator) and should be zero.
#include <benchmark/benchmark.h>

#include <string>

#include "allocation_counter.h"
#include "engine/data/assets.h"
#include "engine/render/detail/software_backend.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/text_renderer.h"

namespace {

using namespace engine;

// Build picks both the line and its language by `i % 4`, so index 2 has to stay the line that is
// drawn as Korean.
const char* const LINES[] = {"\xE8\x84\xB1\xE5\x87\xBA\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0", "Escape",
                             "\xEB\xB0\xA9\xED\x83\x88\xEC\xB6\x9C", "Find the key before the bell rings"};

struct Scene {
  std::shared_ptr<Sprite> sprites[4];
  TextRenderer text;

  Scene() {
    Assets::SetContentRoot(std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/render");
    // These names carry no folder, so the content root has to be set before the loop loads them.
    const char* files[] = {"circle.svg", "star.svg", "arrow.svg", "panel.svg"};
    std::string error;
    for (int i = 0; i < 4; ++i) sprites[i] = Sprite::LoadAsset(files[i], error);
  }

  // `quads` sprites spread over the canvas (some rotated, some translucent) and 12 text blocks.
  void Build(DrawList& list, int quads) {
    list.AddRect({}, {0, 0, 1080, 1920}, {0.1f, 0.1f, 0.15f, 1});
    for (int i = 0; i < quads; ++i) {
      // The remainders scatter the quads the same way on every frame: i = 7 gives x = 90 + 59 =
      // 149 and y = 100 + 1477 = 1577. Centres stay within 90..989 and 100..1799, so an unrotated
      // quad, 60 to each side, never leaves the 1080 x 1920 canvas.
      Vec2 at{90.0f + (i * 137) % 900, 100.0f + (i * 211) % 1700};
      float angle = i % 5 == 0 ? 30.0f : 0.0f;
      list.AddRect(Affine2D::TRS(at, angle, {1, 1}), {-60, -60, 60, 60}, {1, 1, 1, i % 3 ? 1.0f : 0.6f},
                   sprites[i % 4]);
    }
    TextStyle style;
    style.fontSize = 48;
    for (int i = 0; i < 12; ++i) {
      style.language = i % 4 == 2 ? TextLanguage::Korean : TextLanguage::Japanese;
      // Rows climb from the bottom in steps of 140, each 100 high: row 0 spans 1800..1900, row 11
      // spans 260..360.
      text.Draw(list, LINES[i % 4], style, {}, {40, 1800.0f - i * 140, 1040, 1900.0f - i * 140}, Color::White());
    }
  }
};

void BM_SoftwareFrame(benchmark::State& state) {
  std::string error;
  // The first argument is the width; the height follows at 9:16, so 540 gives 960. Multiplying
  // before dividing keeps the integer result exact.
  auto backend =
      SoftwareBackend::Create(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 16 / 9, error);
  Scene scene;
  DrawList list;
  auto frame = [&] {
    scene.text.BeginFrame();
    list.Clear();
    list.SetPixelScale(backend->PixelScale());
    scene.Build(list, static_cast<int>(state.range(1)));
    backend->Render(list);
  };
  // Untimed frames run past the texture cache's settling period, so that the counts taken next
  // leave out first-use work.
  for (uint64_t i = 0; i < TextureCache::SETTLE_FRAMES + 5; ++i) frame();
  uint64_t rastersBefore = backend->textures().CreatedCount();
  const size_t before = engine::test::AllocationCount();
  for (auto _ : state) frame();
  state.counters["allocs/frame"] =
      benchmark::Counter(double(engine::test::AllocationCount() - before) / state.iterations());
  // A total over the whole timed run, unlike the allocations, which are divided by the iterations.
  state.counters["new textures"] = double(backend->textures().CreatedCount() - rastersBefore);
  state.counters["quads"] = double(list.size());
}
BENCHMARK(BM_SoftwareFrame)->Args({540, 100})->Args({540, 400})->Args({1080, 100})->Unit(benchmark::kMillisecond);

void BM_BuildListOnly(benchmark::State& state) {
  Scene scene;
  DrawList list;
  // No back end exists here to ask for its scale; 0.5 is that of a 540-wide surface showing the
  // 1080-wide canvas.
  list.SetPixelScale(0.5f);
  // One build before counting lets the list and the text do their first-time allocations outside
  // the measurement.
  scene.Build(list, 400);
  const size_t before = engine::test::AllocationCount();
  for (auto _ : state) {
    list.Clear();
    scene.Build(list, 400);
    benchmark::DoNotOptimize(list.commands().data());
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(double(engine::test::AllocationCount() - before) / state.iterations());
}
BENCHMARK(BM_BuildListOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
