// Mask: clips the object's children to its own rectangle. The clip is axis-aligned (the bounding box
// of the mask's world rectangle), and the same box limits hit-testing, so a point outside it neither
// shows nor touches anything masked. With showMaskGraphic off the mask's own graphic is not drawn
// (it is still hit).
#pragma once

#include "engine/core/component.h"

namespace engine {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;

  template <class V>
  void Fields(V& v) {
    v("showMaskGraphic", showMaskGraphic);
  }
};

}  // namespace engine
