// Checkbox: an on/off control. A tap flips it (when it and every canvas group above it are
// interactable) and fires onValueChanged; its graphic (a tick) shows while it is on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/data/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class Checkbox : public Component, public IPointerClickHandler {
 public:
  bool isOn = false;
  bool interactable = true;
  Ref<Graphic> graphic;
  Event onValueChanged;

  template <class V>
  void Fields(V& v) {
    v("isOn", isOn);
    v("interactable", interactable);
    v("graphic", graphic);
    v("onValueChanged", onValueChanged);
  }

  // Sets the state; fires onValueChanged only when it changes.
  void SetIsOn(bool value);
  // Sets the state and shows it, firing nothing (what code does to show a stored setting).
  void SetIsOnWithoutNotify(bool value);

  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void OnEnable() override { Show(); }
  void Start() override { Show(); }

 private:
  void Show();
};

}  // namespace engine
