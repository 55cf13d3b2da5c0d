#include "engine/core/process_state.h"

#include <cstddef>
#include <vector>

namespace engine {

namespace {

struct Entry {
  ResetStage stage;
  std::function<void()> reset;
};

// A function-local static: other files register from their static initialisers, which may run
// before this file's.
std::vector<Entry>& Resets() {
  static std::vector<Entry> resets;
  return resets;
}

}  // namespace

bool ProcessState::OnReset(std::function<void()> reset, ResetStage stage) {
  Resets().push_back({stage, std::move(reset)});
  return true;
}

void ResetProcess() {
  std::vector<Entry>& resets = Resets();
  for (ResetStage stage : {ResetStage::Scenes, ResetStage::Schedules, ResetStage::State}) {
    // By index and by copy: a reset may register another (a single instance first claimed during a
    // teardown), which grows the list under the loop. The newcomer still runs in this call when its
    // stage is this one or one still to come.
    for (std::size_t i = 0; i < resets.size(); ++i) {
      if (resets[i].stage != stage) continue;
      std::function<void()> reset = resets[i].reset;
      reset();
    }
  }
}

}  // namespace engine
