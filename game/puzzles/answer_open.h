// AnswerOpen: the general answer animation, which reads the reward fields of the puzzle on its
// object and picks one of five routines:
//
//   doorTouch  WarpID  goBack  images      routine
//   set        set     any     any         AnswerWarpOpenAnim       the door's view fades in under the
//                                                                   puzzle, then the door opens (2.4 s)
//   set        none    true    any         AnswerBackOpenAnim       the puzzle fades, then the door seen
//                                                                   after going back opens (1.7 s)
//   set        none    false   any         AnswerOpenAnim           the door in this view opens (0.5 s)
//   none       any     any     not empty   AnswerBackLeaveOpenAnim  the pictures swap while the puzzle fades
//   none       any     any     empty       AnswerBackAnim           the puzzle just fades
//
// The routines add the opacity groups they fade to canvasGroups as they start (the puzzle's own,
// the door's view, the door picture's), so an authored list must be empty. The groups stay: a
// solved puzzle stays invisible. A second play starts again from the authored list.
#pragma once

#include "game/puzzles/answer_animation.h"

class Answer;
class Door;

class AnswerOpen : public AnswerAnimation {
 public:
  static constexpr float DURATION = 0.2f;

  enum class OpenRoutine {
    AnswerWarpOpenAnim,
    AnswerBackOpenAnim,
    AnswerOpenAnim,
    AnswerBackLeaveOpenAnim,
    AnswerBackAnim
  };

  // Seconds of the door and picture fades.
  float duration = DURATION;

  // The routine the table above chooses for `puzzle` (none: no door, no warp).
  static OpenRoutine Choose(const Answer* puzzle, bool hasImages);
  static const timeline::Timeline& TimelineOf(OpenRoutine routine);

  void Play() override;
  // The routine the puzzle's fields choose now.
  const timeline::Timeline* PlayedTimeline() const override;
  float OwnDuration() const override { return duration; }

  // The puzzle on this object, and the Door of its doorTouch; null when there is none.
  Answer* Puzzle() const;
  ::Door* PuzzleDoor() const;

  template <class V>
  void Fields(V& v) {
    AnswerAnimation::Fields(v);
    v("duration", duration);
  }

 private:
  friend struct AnswerOpenSteps;
  // How many groups the scene authored; what a play added beyond them is dropped at the next play.
  size_t authoredGroups_ = 0;
  bool played_ = false;
};
