// Button: a tap control. A click runs onClick when the button and every canvas group above it are
// interactable; otherwise the button still catches the tap and does nothing. The colour transition
// tints its target graphic while it is pressed or disabled.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/data/enum_names.h"
#include "engine/data/event.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  ESCAPE_ENUM(Transition, None, ColorTint)

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  // The graphic the transition tints; unset: the graphic on the button's own object.
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Event onClick;

  template <class V>
  void Fields(V& v) {
    v("interactable", interactable);
    v("transition", transition);
    v("targetGraphic", targetGraphic);
    v("normalColor", normalColor);
    v("pressedColor", pressedColor);
    v("disabledColor", disabledColor);
    v("onClick", onClick);
  }

  // interactable, enabled on an active object, and no canvas group above says otherwise.
  bool IsInteractable() const;
  void SetInteractable(bool value);
  bool isPressed() const { return pointerDown_ && pointerInside_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Follows changes of interactable made by direct field writes or by canvas groups.
  void Update() override;

 private:
  Graphic* Target() const;
  void ApplyTint();

  bool pointerDown_ = false;
  bool pointerInside_ = false;
  // The tint follows these every frame, so they are looked up again only when the tree changes.
  mutable CanvasGroup::Chain groups_;
  mutable Graphic* ownGraphic_ = nullptr;
  mutable uint64_t ownGraphicVersion_ = UINT64_MAX;
};

}  // namespace engine
