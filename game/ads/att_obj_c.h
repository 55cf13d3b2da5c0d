// AttObjC: where a platform that asks for tracking consent would ask, at the first frame. This
// platform asks nothing.
#pragma once

#include "engine/core/component.h"

class AttObjC : public engine::Component {
 protected:
  void Start() override {}
};
