// The park's two airships, ambient loops with no clue in them. Both record where transforms[0]
// stands when the loop is built (startPositions) and start from there.
//
//   AirShip    images[0] starts transparent and fades in over 1.2 s while transforms[0] flies along
//              the smooth curve of pathArrays[0].path in pathDuration, linear; then again from the
//              start, forever.
//   AirShipUp  transforms[0] rises 40 units in 2 s, linear, and sinks back, forever.
#pragma once

#include "game/animations/animation.h"

namespace Park {

class AirShip : public Animation {
 public:
  void AirShipAnim();
};

class AirShipUp : public Animation {
 public:
  void AirShipUpAnim();
};

}  // namespace Park
