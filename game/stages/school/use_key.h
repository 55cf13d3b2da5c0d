// School.UseKey: the exit key, the last item of the stage. The key appears, turns with its sound,
// the view before fades and the open door shows; then the screen fades to the clear scene. Nothing
// of the touch target's effect follows: the timeline never completes (onComplete is never called),
// and the input-blocking panel stays up until the scene changes. The flags already set stay saved.
//
// Lists: images[0] the key, images[1] the key turned, images[2] the open door; canvasGroups[0] the
// view before; ses[0] the key, ses[1] the turn, ses[2] the door.
#pragma once

#include "game/animations/touch_animation.h"
#include "game/shared/scene_numbers.h"

namespace School {

class UseKey : public TouchAnimation {
 public:
  static constexpr float LEAD_IN = 0.6f;
  static constexpr float CLEAR_FADE_TIME = 1.5f;
  static constexpr int CLEAR_SCENE = SceneNumber::CLEAR;

  const timeline::Timeline* PlayedTimeline() const override;
};

}  // namespace School
