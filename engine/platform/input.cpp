#include "engine/platform/input.h"

#include "engine/core/process_state.h"

namespace engine {

// A key held when the process ends is not held in the next one.
static const bool resetsWithTheProcess = ProcessState::OnReset(&Input::Reset);

}  // namespace engine
