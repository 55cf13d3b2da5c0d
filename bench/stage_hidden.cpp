// The stage's frame cost with 2,000 hidden objects added to it, against the stage as it is: hidden
// objects should cost a frame nothing, in the update passes and in building the draw list. Each
// result is a ratio from one run, with the spread of its paired rounds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/headless_game.h"
#include "engine/ui/image.h"

namespace {

// Long enough for the opening of a scene (fades, first tweens, text caches) to settle.
constexpr int WARM_UP_FRAMES = 600;

// What a hidden object may carry: a per-frame component and a picture.
class Spinner : public engine::Component {
 protected:
  void Update() override { transform().localEulerAngles.z += 1; }
};

constexpr int HIDDEN_OBJECTS = 2000;
constexpr int HOLDERS = 20;  // active roots, each holding its share of hidden children

std::vector<engine::GameObject*> AddHidden(engine::Scene& scene) {
  std::vector<engine::GameObject*> holders;
  for (int h = 0; h < HOLDERS; ++h) {
    engine::GameObject* holder = scene.CreateObject("HiddenHolder");
    for (int i = 0; i < HIDDEN_OBJECTS / HOLDERS; ++i) {
      auto o = std::make_unique<engine::GameObject>("Hidden");
      o->SetActive(false);
      o->AddComponent<Spinner>();
      o->AddComponent<engine::Image>();
      scene.Adopt(std::move(o), holder);
    }
    holders.push_back(holder);
  }
  return holders;
}

double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[size_t(q * double(v.size() - 1) + 0.5)];
}

// The main thread's own CPU time: other builds on a shared machine preempt it, and wall time
// would count their slices as ours.
double ThreadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// Rounds of frames alternate between the stage with the hidden objects and without (they are added
// and destroyed between rounds, untimed, and the frame after each change is not timed either), so
// both halves of each paired ratio meet the same machine; which half runs first alternates too.
void BM_StageHiddenObjects(benchmark::State& state, bool drawList) {
  constexpr int ROUNDS = 51, FRAMES = 200;
  bench::HeadlessGame game;
  if (std::string problem = game.Load(1); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  game.SetDrawList(drawList);
  for (int i = 0; i < WARM_UP_FRAMES; ++i) game.Frame();
  engine::Scene& scene = *engine::SceneManager::GetActiveScene();
  std::vector<double> plain, hidden, ratios;
  auto timed = [&] {
    game.Frame();  // the change's own frame
    double t0 = ThreadMicros();
    for (int i = 0; i < FRAMES; ++i) game.Frame();
    return (ThreadMicros() - t0) / FRAMES;
  };
  auto withHidden = [&] {
    auto holders = AddHidden(scene);
    double us = timed();
    for (engine::GameObject* h : holders) scene.Destroy(h);
    return us;
  };
  for (auto _ : state) {
    for (int round = 0; round < ROUNDS; ++round) {
      double without = 0, with = 0;
      if (round % 2) {
        with = withHidden();
        without = timed();
      } else {
        without = timed();
        with = withHidden();
      }
      plain.push_back(without);
      hidden.push_back(with);
      ratios.push_back(with / without);
    }
  }
  state.counters["without_us"] = Quantile(plain, 0.5);
  state.counters["with_hidden_us"] = Quantile(hidden, 0.5);
  state.counters["ratio"] = Quantile(hidden, 0.5) / Quantile(plain, 0.5);
  state.counters["ratio_p10"] = Quantile(ratios, 0.1);
  state.counters["ratio_p90"] = Quantile(ratios, 0.9);
}
BENCHMARK_CAPTURE(BM_StageHiddenObjects, update, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageHiddenObjects, update_and_draw_list, true)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
