#include "engine/ui/back_key.h"

#include "engine/data/type_registry.h"
#include "engine/platform/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(BackKey);

void BackKey::Update() {
  // While a field is being typed in, Backspace deletes a character and does not go back.
  const bool typing = InputField::Focused() != nullptr;
  if (Input::GetKeyDown(Key::Escape) || (Input::GetKeyDown(Key::Backspace) && !typing)) Press();
}

bool BackKey::Press() {
  for (const Ref<GameObject>& control : controls) {
    GameObject* way = control.Get();
    if (!way || !way->activeInHierarchy()) continue;
    // Only the first shown control counts. Trying the next one when it is covered would reach
    // through a panel: a close button hidden during an animation must not let the key walk the
    // view below back a step.
    EventSystem* events = EventSystem::current();
    if (!events) return false;
    GameObject* hit = events->Raycast(EventSystem::CenterOf(*way));
    return hit && hit->IsChildOf(way) && events->ExecuteClick(hit);
  }
  return false;
}

}  // namespace engine
