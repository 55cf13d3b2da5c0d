// HintHand: marks a hand picture placed inside a room view. The room hides every marker whenever it
// refreshes a view, so hands are never seen in the live rooms; only the copies of a view inside a
// hint tile show them, pulsing.
#pragma once

#include "engine/core/component.h"

class HintHand : public engine::Component {
 public:
  void Disappear();

  template <class V>
  void Fields(V&) {}
};
