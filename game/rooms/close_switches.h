// CloseSwitches: a full-area touch object over a view. Each tap closes one open door of the view
// (the first in sibling order); with every door closed the tap passes through to what lies below
// the switch, so the view stays usable.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class Door;

class CloseSwitches : public engine::Component {
 public:
  std::vector<engine::Ref<Door>> DoorList;

  void Close();

  template <class V>
  void Fields(V& v) {
    v.Method("Close", &CloseSwitches::Close);
  }

 protected:
  void Start() override;

 private:
  void PassTapThrough();
};
