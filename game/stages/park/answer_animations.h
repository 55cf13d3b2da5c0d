// The park's answer animations. They declare no fields; the lists are authored per puzzle:
//
//   AnswerDoor   the exit: canvasGroups[0] (shown transparent, fades in), images[0], ses[0]; then the
//                screen fades to the clear scene. It never calls onComplete: no reward, no flag, and
//                the input-blocking panel stays up until the scene changes. Logs its class name.
//   AnswerPhone  canvasGroups[0] (fades out), images[0] (fades in), ses[0]; waits 0.5 s, not 0.7,
//                and writes no log line.
#pragma once

#include "game/puzzles/answer_animation.h"

namespace Park {

class AnswerDoor : public AnswerAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class AnswerPhone : public AnswerAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

}  // namespace Park
