// Process-wide state that outlives scenes (a save store held in memory, a fade in progress, a queue
// of main-thread actions, the claimed single instances) registers how to forget itself, so that a
// relaunch in the same process (the headless player's "relaunch", tests) starts as a fresh process
// would, from what is on disk. ResetProcess() is the one way to forget it all.
#pragma once

#include <functional>

namespace engine {

// When a reset runs within ResetProcess(). The stages exist because static initialisation order
// across files is unspecified, yet the order matters: tearing a scene down runs its components'
// OnDestroy, which may still use instances, stores and statics, may start a routine or a tween, or
// (a lazily loaded store) bring back what was just forgotten. So scenes go first, then everything
// scheduled (including what the teardown started), then the rest. Within State the order does not
// matter: no reset there reads what another one forgets.
enum class ResetStage { Scenes, Schedules, State };

class ProcessState {
 public:
  // Returns true so it can initialise a static: `static const bool r = ProcessState::OnReset(...)`.
  static bool OnReset(std::function<void()> reset, ResetStage stage = ResetStage::State);
};

// Forgets every piece of process-wide state, stage by stage, in registration order within a stage.
void ResetProcess();

}  // namespace engine
