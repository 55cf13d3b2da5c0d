// Cost of the tween pass and the routines pass with many animations running, and allocations per
// frame (a counting global allocator): a steady frame of running tweens and routines should
// allocate nothing.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/time/fixed_clock.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "engine/time/tween_manager.h"

namespace {

using namespace engine;

struct Values {
  std::vector<float> floats;
  std::vector<Vec3> points;
};

void Populate(Values& v, int n) {
  v.floats.assign(n, 0);
  v.points.assign(n, {});
  for (int i = 0; i < n; ++i) {
    float* f = &v.floats[i];
    Vec3* p = &v.points[i];
    if (i % 10 == 9) {
      // Every tenth animation is a looping sequence of two moves and a callback.
      auto move = [p](Vec3 to) { return Tween::To([p] { return *p; }, [p](Vec3 q) { *p = q; }, to, 0.4f); };
      Sequence::Create()
          .Append(move({100, 0, 0}))
          .AppendCallback([f] { *f += 1; })
          .Append(move({0, 0, 0}))
          .SetLoops(-1);
    } else {
      Tween::To([f] { return *f; }, [f](float x) { *f = x; }, 1.0f, 0.5f + 0.001f * i)
          .SetEase(Ease::InOutSine)
          .SetLoops(-1, LoopType::Yoyo);
    }
  }
}

void BM_TweenPass(benchmark::State& state) {
  TweenManager& tweens = TweenManager::Main();
  tweens.Clear();
  Time::Reset();
  FixedClock clock;
  Values values;
  Populate(values, static_cast<int>(state.range(0)));
  for (int i = 0; i < 10; ++i) {  // warm up: every tween started, the pool settled
    clock.BeginFrame();
    tweens.Update(Time::deltaTime, Time::unscaledDeltaTime);
  }
  const size_t before = engine::test::AllocationCount();
  for (auto _ : state) {
    clock.BeginFrame();
    tweens.Update(Time::deltaTime, Time::unscaledDeltaTime);
    benchmark::ClobberMemory();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(double(engine::test::AllocationCount() - before) / state.iterations());
  state.counters["tweens"] = double(tweens.Count());
  tweens.Clear();
}
BENCHMARK(BM_TweenPass)->Arg(100)->Arg(1000)->Arg(10000);

// Tweens that are made, played and dropped all the time: the records come from the pool, the
// remaining allocations are the accessors' closures.
void BM_TweenChurn(benchmark::State& state) {
  TweenManager& tweens = TweenManager::Main();
  tweens.Clear();
  Time::Reset();
  FixedClock clock;
  float x = 0;
  const size_t poolBefore = tweens.PoolSize();
  const size_t before = engine::test::AllocationCount();
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i)
      Tween::To([&x] { return x; }, [&x](float v) { x = v; }, 1.0f, 3 * FixedClock::DEFAULT_STEP);
    clock.BeginFrame();
    tweens.Update(Time::deltaTime, Time::unscaledDeltaTime);
  }
  state.counters["allocs/tween"] =
      benchmark::Counter(double(engine::test::AllocationCount() - before) / (10.0 * state.iterations()));
  state.counters["pool growth"] = double(tweens.PoolSize() - poolBefore);
  tweens.Clear();
}
BENCHMARK(BM_TweenChurn);

struct Owner : Object {
  int ticks = 0;
  Routine Tick() {
    for (;;) {
      co_await NextFrame();
      ++ticks;
    }
  }
};

void BM_RoutinePass(benchmark::State& state) {
  RoutineScheduler& routines = RoutineScheduler::Main();
  routines.Clear();
  Time::Reset();
  FixedClock clock;
  std::vector<Owner> owners(state.range(0));
  for (auto& o : owners) routines.Start(o.handle(), o.Tick());
  const size_t before = engine::test::AllocationCount();
  for (auto _ : state) {
    clock.BeginFrame();
    routines.ResumeFrame();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(double(engine::test::AllocationCount() - before) / state.iterations());
  routines.Clear();
}
BENCHMARK(BM_RoutinePass)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
