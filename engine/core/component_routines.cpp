// A component's routines are owned by its handle, so a destroyed component's routines can never
// resume, and hiding the object stops them (RunDisable).
#include "engine/core/component.h"
#include "engine/time/routine.h"

namespace engine {

RoutineId Component::StartCoroutine(Routine routine) {
  return RoutineScheduler::Main().Start(handle(), std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { RoutineScheduler::Main().Stop(id); }

void Component::StopAllCoroutines() { RoutineScheduler::Main().StopOwnedBy(handle()); }

}  // namespace engine
