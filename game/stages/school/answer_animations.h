// The school's answer animations: each writes its class name to the debug log, waits 0.7 s and plays
// one row of data (answer_animations.cpp). They declare no fields; the lists are authored per puzzle:
//
//   AnswerBag     canvasGroups[0] (the closed bag, fades out), images[0] (what it holds), ses[0]
//   AnswerClock   canvasGroups[0] and [1] (made transparent and shown, fade in one after the other), ses[0]
//   AnswerDevice  canvasGroups[0] (fades out), images[0] (fades in), ses[0]
//   AnswerDoor    canvasGroups[0] (fades out), canvasGroups[1] (shown transparent, fades in), ses[0]
#pragma once

#include "game/puzzles/answer_animation.h"

namespace School {

class AnswerBag : public AnswerAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class AnswerClock : public AnswerAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class AnswerDevice : public AnswerAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class AnswerDoor : public AnswerAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

}  // namespace School
