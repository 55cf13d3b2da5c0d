// BeachHouse.UseWatermelon: the watermelon set down on the party table, the last item of the stage.
// The whole melon appears, splits, and five sparkles come up one after another with their sounds;
// then the screen fades to the clear scene. Nothing of the touch target's effect follows: the
// timeline never completes (onComplete is never called), and the input-blocking panel stays up
// until the scene changes.
//
// Lists: images[0] the whole melon (in the opacity group canvasGroups[0]), images[1] the split
// melon, images[2..6] the sparkles; ses[0..4] the sounds (made from `audios` when not set).
#pragma once

#include "game/animations/touch_animation.h"
#include "game/shared/scene_numbers.h"

namespace BeachHouse {

class UseWatermelon : public TouchAnimation {
 public:
  static constexpr float LEAD_IN = 0.6f;
  static constexpr float CLEAR_FADE_TIME = 1.5f;
  static constexpr int CLEAR_SCENE = SceneNumber::CLEAR;

  const timeline::Timeline* PlayedTimeline() const override;
};

}  // namespace BeachHouse
