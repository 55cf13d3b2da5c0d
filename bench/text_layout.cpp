// Laying out and drawing one long text, fresh each time (no cache hit): words and a single word,
// 1k and 64k characters, wrapped to a 600-unit rectangle at font size 40. Linear layout shows as a
// flat ns_per_character from 1k to 64k.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/font_library.h"
#include "engine/render/text_renderer.h"

namespace {

using namespace engine;

std::string LongText(bool words, size_t length) {
  const std::string word = "escape ";
  std::string text;
  while (text.size() < length) text += words ? word : "m";
  text.resize(length);
  return text;
}

void BM_TextLayout(benchmark::State& state, bool words) {
  static FontLibrary fonts;
  const std::string text = LongText(words, size_t(state.range(0)));
  TextStyle style;
  style.fontSize = 40;
  const Rect box{0, 0, 600, 800};
  DrawList list;
  for (auto _ : state) {
    TextRenderer renderer(fonts);  // a fresh cache: every pass lays the text out
    list.Clear();
    renderer.Draw(list, text, style, {}, box, Color::White());
    benchmark::DoNotOptimize(list.size());
  }
  // Seconds per character, scaled to nanoseconds.
  state.counters["ns_per_character"] = benchmark::Counter(
      double(state.range(0)) / 1e9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_TextLayout, words, true)->Arg(1 << 10)->Arg(1 << 16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextLayout, word, false)->Arg(1 << 10)->Arg(1 << 16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
