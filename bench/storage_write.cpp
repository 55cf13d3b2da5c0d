// What a save costs: an atomic rewrite (temporary file, fsync, rename, directory fsync) of files the
// size of a save file, and the synthesis of the game's sounds.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/platform/storage.h"

namespace {

// mkdtemp replaces the X's inside the string's own buffer, so on success pattern already holds the
// new directory's name; on failure the files go straight into /tmp.
std::string MakeTempDir() {
  std::string pattern = "/tmp/escape-bench-XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : "/tmp";
}

void BM_WriteAtomic(benchmark::State& state) {
  engine::Storage::SetDataDir(MakeTempDir());
  // Filled once outside the loop, so that only the write is timed.
  const std::string contents(static_cast<size_t>(state.range(0)), 'x');
  for (auto _ : state) {
    if (!engine::Storage::WriteAtomic("bench.savedata.json", contents)) state.SkipWithError("write failed");
  }
  (void)engine::Storage::Remove("bench.savedata.json");
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
// The sizes are 4 << 10 = 4096 and 64 << 10 = 65536 bytes.
BENCHMARK(BM_WriteAtomic)->Arg(4 << 10)->Arg(64 << 10)->Unit(benchmark::kMillisecond);

void BM_SynthesiseSound(benchmark::State& state, const char* path) {
  for (auto _ : state) {
    // The cache is emptied in every iteration, since otherwise later ones could be handed the clip
    // made by the first; the clearing itself is timed too.
    engine::AudioClip::ClearCache();
    std::string error;
    auto clip = engine::AudioClip::LoadAsset(path, error);
    if (!clip) {
      state.SkipWithError(error.c_str());
      break;
    }
    // Using the samples' address keeps the compiler from treating the result as unused.
    benchmark::DoNotOptimize(clip->pcm().data());
  }
}
BENCHMARK_CAPTURE(BM_SynthesiseSound, click, "sfx/click.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseSound, getItem, "sfx/getItem.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseSound, bgm_stage, "sfx/bgm_stage.json")->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
