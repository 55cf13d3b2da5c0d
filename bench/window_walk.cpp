// Frame times in a real window (run it under Xvfb): the stage loaded, then the first turn to each of
// the four walls with its slide, then every close-up of every wall shown for the first time, paced
// like a 60 Hz display. A frame's time is its work: the window is made without waiting for the
// display (SDL_RENDER_VSYNC=0), and the pacing sleeps out the rest of each 1/60 s. Every frame after
// the stage's first counts, first visits included; the counters are the median, the 99th
// percentile and the maximum of one walk, in milliseconds (the goal: the maximum under 16.7 ms),
// and, apart, the stage's first frame (the one a scene load ends with) and the slowest frame of the
// turns and of the close-ups.
//
//   xvfb-run -s "-screen 0 1200x2000x24" bench_window_walk
//   WALK_WAIT=S: seconds on the stage before the walk begins (default 1: a player's first tap)
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/runtime.h"
#include "engine/core/game_object.h"
#include "engine/platform/clock.h"
#include "game/rooms/room.h"
#include "game/shared/scene_numbers.h"

namespace {

constexpr double FRAME = 1.0 / 60;

// Phases of the walk: 0 the stage's first second, 1-4 the turn to wall N, 5 the close-ups.
struct Walk {
  std::vector<double> frames;  // milliseconds
  std::vector<int> phases;
  int phase = 0;
};

void Run(app::Runtime& runtime, Walk& walk, double seconds) {
  double next = engine::MonotonicSeconds();
  for (int n = int(seconds / FRAME + 0.5); n > 0; --n) {
    double start = engine::MonotonicSeconds();
    runtime.Frame(FRAME);
    double end = engine::MonotonicSeconds();
    walk.frames.push_back((end - start) * 1000);
    walk.phases.push_back(walk.phase);
    // A display shows a frame every 1/60 s; the time left over is the workers' as much as the frame's.
    next += FRAME;
    if (next > end) std::this_thread::sleep_for(std::chrono::duration<double>(next - end));
    else next = end;
  }
}

void BM_WindowWalk(benchmark::State& state) {
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("needs a display: run it under xvfb-run");
    return;
  }
  setenv("SDL_RENDER_VSYNC", "0", 1);
  char pattern[] = "/tmp/escape-walk-XXXXXX";
  std::string dataDir = mkdtemp(pattern) ? pattern : "/tmp/escape-walk";
  Walk walk;
  for (auto _ : state) {
    app::Runtime runtime;
    app::RuntimeOptions options;
    options.window = true;
    options.width = int(state.range(0));
    options.height = int(state.range(1));
    options.mute = true;
    options.dataDir = dataDir;
    std::string error;
    if (!runtime.Start(options, error) || !runtime.LoadScene(SceneNumber::STAGE)) {
      state.SkipWithError(error.empty() ? "the stage was refused" : error.c_str());
      return;
    }
    const char* wait = getenv("WALK_WAIT");
    Run(runtime, walk, wait ? std::max(0.0, atof(wait)) : 1.0);
    Room* room = Room::instance.Get();
    if (!room) {
      state.SkipWithError("the stage has no room");
      return;
    }
    for (int wall = 1; wall <= Room::WALL_COUNT; ++wall) {
      walk.phase = wall;
      room->Move("right");
      Run(runtime, walk, 0.75);
    }
    walk.phase = 5;
    for (auto& wallRef : room->rooms) {
      engine::GameObject* wall = wallRef.Get();
      for (size_t i = 1; wall && i < wall->childCount(); ++i) {
        room->Warp(wall->GetChild(i)->name);
        Run(runtime, walk, 0.25);
      }
    }
  }
  std::filesystem::remove_all(dataDir);

  if (walk.frames.size() < 2) return;
  std::vector<double> sorted(walk.frames.begin() + 1, walk.frames.end());
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double q) { return sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size())))]; };
  auto slowest = [&](int from, int to) {
    double worst = 0;
    for (size_t i = 1; i < walk.frames.size(); ++i)
      if (walk.phases[i] >= from && walk.phases[i] <= to) worst = std::max(worst, walk.frames[i]);
    return worst;
  };
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = sorted.back();
  state.counters["frames"] = double(sorted.size());
  state.counters["over_16_7ms"] =
      double(std::count_if(sorted.begin(), sorted.end(), [](double t) { return t > 16.7; }));
  state.counters["first_frame_ms"] = walk.frames.front();
  state.counters["max_settle_ms"] = slowest(0, 0);
  state.counters["max_turn_ms"] = slowest(1, 4);
  state.counters["max_closeup_ms"] = slowest(5, 5);
}
BENCHMARK(BM_WindowWalk)->Args({540, 960})->Args({1080, 1920})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
