/*
 * Keeps a button's press state and tint in step with pointer events and runs its click. The
 * handlers record where the pointer is, then ApplyTint works the colour out from the current
 * state, as Update does every frame, so a handler never has to undo an earlier tint.
 */
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(Button);

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && groups_.StateOf(*gameObject()).interactable;
}

void Button::SetInteractable(bool value) {
  interactable = value;
  ApplyTint();
}

Graphic* Button::Target() const {
  // A reference that was once set is used as it stands, even if Get now gives null; there is no
  // fallback to the button's own graphic then.
  if (targetGraphic.WasSet()) return targetGraphic.Get();
  if (ownGraphicVersion_ != GameObject::StructureVersion()) {
    ownGraphicVersion_ = GameObject::StructureVersion();
    ownGraphic_ = GetComponent<Graphic>();
  }
  return ownGraphic_;
}

void Button::ApplyTint() {
  Graphic* target = Target();
  if (!target) return;
  if (transition != Transition::ColorTint || !isActiveAndEnabled()) {
    // White removes a pressed or disabled tint that would otherwise stay on the graphic.
    target->transitionTint = Color::White();
    return;
  }
  if (!IsInteractable()) target->transitionTint = disabledColor;
  else if (isPressed()) target->transitionTint = pressedColor;
  else target->transitionTint = normalColor;
}

void Button::OnPointerDown(const PointerEventData&) {
  pointerDown_ = true;
  pointerInside_ = true;  // a press always starts over the button
  ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
  pointerDown_ = false;
  ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerEnter(const PointerEventData&) {
  pointerInside_ = true;
  ApplyTint();
}

void Button::OnPointerExit(const PointerEventData&) {
  pointerInside_ = false;
  ApplyTint();
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
  // A disabled button gets no release event, so a press kept here would show again once it is
  // enabled.
  pointerDown_ = pointerInside_ = false;
  ApplyTint();
}

void Button::Update() { ApplyTint(); }

}  // namespace engine
