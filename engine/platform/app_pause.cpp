/*
 * Keeps the paused flag, the total time spent away and the listeners in one shared state. Pause
 * and Resume act only on a real change of the flag and then tell the listeners.
 */
#include "engine/platform/app_pause.h"

#include <utility>
#include <vector>

#include "engine/core/process_state.h"
#include "engine/time/time.h"

namespace engine {

namespace {

struct State {
  std::vector<std::pair<int, AppPause::Listener>> listeners;
  int nextId = 1;
  bool paused = false;
  double away = 0;
};

State& state() {
  static State s;
  return s;
}

// A process reset drops the listeners and starts the ids at 1 again, so ids from before it must
// not be reused.
const bool resetsWithTheProcess = ProcessState::OnReset([] { state() = State{}; });

void Tell(bool paused) {
  // A snapshot: a listener may subscribe or unsubscribe while it is told.
  auto listeners = state().listeners;
  for (auto& [id, listener] : listeners) {
    if (listener) listener(paused);
  }
}

}  // namespace

int AppPause::Subscribe(Listener listener) {
  int id = state().nextId++;
  state().listeners.emplace_back(id, std::move(listener));
  return id;
}

void AppPause::Unsubscribe(int id) {
  std::erase_if(state().listeners, [id](const auto& entry) { return entry.first == id; });
}

void AppPause::Pause() {
  if (state().paused) return;
  state().paused = true;
  Tell(true);
}

void AppPause::Resume(double awaySeconds) {
  if (!state().paused) return;
  state().paused = false;
  // Added before Tell, so a listener that reads RealTimeSinceStart already sees the absence
  // counted.
  if (awaySeconds > 0) state().away += awaySeconds;
  Tell(false);
}

bool AppPause::paused() { return state().paused; }

double AppPause::RealTimeSinceStart() { return Time::realtimeSinceStartup + state().away; }

}  // namespace engine
