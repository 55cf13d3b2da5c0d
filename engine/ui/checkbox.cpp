/*
 * Flips a checkbox on a click and keeps its tick in step. Each change made through the setters
 * goes through SetIsOnWithoutNotify, so the tick is already updated when onValueChanged runs.
 */
#include "engine/ui/checkbox.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas_group.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(Checkbox);

void Checkbox::SetIsOn(bool value) {
  if (value == isOn) return;
  SetIsOnWithoutNotify(value);
  onValueChanged.Invoke();
}

void Checkbox::SetIsOnWithoutNotify(bool value) {
  isOn = value;
  Show();
}

void Checkbox::OnPointerClick(const PointerEventData&) {
  if (!interactable || !isActiveAndEnabled() || !CanvasGroup::StateOf(*gameObject()).interactable) return;
  SetIsOn(!isOn);
}

void Checkbox::Show() {
  if (Graphic* tick = graphic.Get()) tick->SetEnabled(isOn);
}

}  // namespace engine
