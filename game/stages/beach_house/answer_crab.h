// The crab in its tank (a cloud sequence feeds it). Neither declares fields; the lists are authored:
//
//   AnswerCrab       images[0] the happy crab (kept by its flag afterwards), ses[0]. Logs its class
//                    name; onComplete at 1.5 s.
//   WrongAnswerCrab  images[0] the cross face, images[1] the claw snap (twice, with ses[0]). No log
//                    line; onComplete at 4.3 s. Its sounds are muted or not by the setting at the
//                    moment of each play: the check prepares them before every play.
#pragma once

#include "game/puzzles/answer_animation.h"
#include "game/puzzles/wrong_answer_animation.h"

namespace BeachHouse {

class AnswerCrab : public AnswerAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class WrongAnswerCrab : public WrongAnswerAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

}  // namespace BeachHouse
