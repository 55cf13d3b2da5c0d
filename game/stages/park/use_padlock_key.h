// Park.UsePadlockKey: a key opens the padlock of a door, and the door dissolves from its closed
// picture into its open one. The dissolve needs both pictures at once, so at the start of every play
// the door's picture object is copied beside itself (same parent, drawn just above it): the copy
// shows closeSprite, the real picture already shows openSprite, hidden behind its doorCanvas at 0.
// At 6.4 s doorCanvas fades in while the copy fades out; at 8.0 s the copy is destroyed and then
// onComplete is called. A play cut short leaves its copy behind.
//
// Lists: doors[0] (its doorImage, closeSprite, openSprite and doorCanvas, the group on the picture
// that the room's door preparation takes), images[0..3]
// (the key, the turn, the open padlock; images[3] fades out with canvasGroups[0]), ses[0..3].
// Like UseKey it changes pictures only: whether the door counts as open is the touch target's effect.
#pragma once

#include "engine/core/ref.h"
#include "game/animations/touch_animation.h"

namespace Park {

class UsePadlockKey : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
  std::vector<std::string> MissingEntries(const timeline::Timeline& timeline) const override;

  // The closed door shown during the play; null between plays.
  engine::GameObject* doorCopy() const { return copy_.Get(); }

 private:
  friend struct PadlockSteps;
  engine::Ref<engine::GameObject> copy_;
};

}  // namespace Park
