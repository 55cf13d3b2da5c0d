// CircleIdentifier: the number of one circle of a pattern lock. On a circle it is authored and equals
// the circle's position among the lock's circles; every drawn line carries one too, holding the
// number of the circle the line starts at, so the lines in order spell the drawn pattern.
#pragma once

#include "engine/core/component.h"

class CircleIdentifier : public engine::Component {
 public:
  int id = 0;

  template <class V>
  void Fields(V& v) {
    v("id", id);
  }
};
