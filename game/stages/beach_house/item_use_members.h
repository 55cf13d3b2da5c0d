// The beach house's item-use animations that only play their row of the stage's table: the ice
// machine's handle, the lighter at the lantern, the bottle opener, the shaker's lid, the shaved ice,
// the syrup. Each starts with the "useItem" sound and a 0.6 s lead-in and calls onComplete at its
// row's end:
//
//   UseHandle     images[0] the handle, [1..4] the four frames of one turn (turned three times),
//                 [5] the ice, [6] a frame left over, canvasGroups[0] the machine; ses[0..2]; 10.1 s
//   UseLighter    images[0] the lighter (on transforms[0], turned 15 degrees), [1] the flame, [2] the
//                 lit lantern; ses[0..1]; 6.7 s
//   UseOpener     canvasGroups[0] the opener on the bottle, [1] the open bottle; ses[0..1]; 3.5 s,
//                 then every picture and group made transparent for a replay
//   UseShakerLid  images[0] the lid, [1] the closed shaker, [2] the shake, [3..7] the drinks,
//                 canvasGroups[0] the open shaker; ses[0..2]; 13.0 s
//   UseShavedIce  images[0..3] the ice and its layers; ses[0..2]; 5.4 s
//   UseSyrup      canvasGroups[0] the bowl, images[0] the bottle (on transforms[0], tipped 50
//                 degrees), [1] the syrup; no sounds of its own; 6.0 s, then made transparent
#pragma once

#include "game/animations/touch_animation.h"

namespace BeachHouse {

class UseHandle : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseLighter : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseOpener : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseShakerLid : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseShavedIce : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseSyrup : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

}  // namespace BeachHouse
