// Obstruct: the input-blocking panel of the game scene, a full-screen transparent panel above the
// views that swallows taps while it is shown. A plain switch, not a counter: the last call wins, so
// nested users (an animation inside a slide) must not overlap.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/single_instance.h"

class Obstruct : public engine::Component, public engine::SingleInstance<Obstruct> {
 public:
  engine::Ref<engine::GameObject> obstructPanel;

  void OnPanel(bool onPanel);

  template <class V>
  void Fields(V& v) {
    v("obstructPanel", obstructPanel);
    v.Method("OnPanel", &Obstruct::OnPanel);
  }

 protected:
  void Awake() override { ClaimInstance(this); }
};
