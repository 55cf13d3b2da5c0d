// BeachHouse.TurnOff: the fan switched off. The switch picture comes in, the view's groups dim, and
// at 3.2 s the ambient loop on objects[0] (the turning fan) is rewound: it jumps to its start and
// stays paused, and plays again only when that object is next activated. Then the blades slow down
// in two frames and the groups come back; onComplete at 8.4 s.
//
// No "useItem" sound: the switch is tapped, no item is used. The sequence starts on the frame after
// Play, so every time below is one frame later than it reads.
//
// Lists: images[0] the switch, images[1] and images[2] the slowing blades, canvasGroups[0..1] the
// view's groups, objects[0] the object carrying the fan's Animation, ses[0] the click.
#pragma once

#include "game/animations/touch_animation.h"

namespace BeachHouse {

class TurnOff : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
  // Also: objects[0] must carry the loop it stops.
  std::vector<std::string> MissingEntries(const timeline::Timeline& timeline) const override;
};

}  // namespace BeachHouse
