// Process-wide state that outlives scenes (a save store held in memory, a fade in progress, a queue
// of main-thread actions) registers how to forget itself, so that a relaunch in the same process
// (the headless player's "relaunch", tests) starts as a fresh process would, from what is on disk.
#pragma once

#include <functional>
#include <vector>

namespace engine {

class ProcessState {
 public:
  // Returns true so it can initialise a static: `static const bool r = ProcessState::OnReset(...)`.
  static bool OnReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
  }
  static void ResetAll() {
    for (auto& reset : Resets()) reset();
  }

 private:
  static std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
  }
};

}  // namespace engine
