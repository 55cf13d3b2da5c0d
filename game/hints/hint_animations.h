// HintAnimations: the looping animations of the opened hint tiles (hand pulses, the use-item badge
// pulse, the answer demonstration, the answer-marker blink) and the three named animations they are
// made of. Each is linked to an object of the tile, so destroying the tile ends it; the dialog only
// pauses them when it closes and restarts them from their beginning when it opens again.
//
// `useItemHintAnim`, `answerAnim` and `answerHintAnim` hold the latest of their kind: earlier ones
// keep running with their tiles but are no longer paused or restarted.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/time/tween.h"

class HintAnimations {
 public:
  static constexpr float HAND_SCALE = 0.8f;
  static constexpr float HAND_TIME = 0.7f;
  static constexpr float BLINK_ALPHA = 1.0f;
  static constexpr float BLINK_TIME = 1.0f;
  static constexpr float BADGE_GROW = 1.1f;
  static constexpr float BADGE_GROW_TIME = 0.2f;
  static constexpr float BADGE_SHRINK_TIME = 0.4f;
  static constexpr float BADGE_REST = 0.3f;

  std::vector<engine::Sequence> handAnims;
  engine::Sequence useItemHintAnim;
  engine::Sequence answerAnim;
  engine::Sequence answerHintAnim;

  // The marker scales to 0.8 and back, for ever; created paused (a restart starts it).
  static engine::Sequence MakeHandPulse(engine::GameObject& marker, engine::GameObject& linkTo);
  // The marker's UI image fades to opaque and back, for ever. A marker without an image gets an
  // empty sequence and one log line.
  static engine::Sequence MakeAnswerHintBlink(engine::GameObject& marker, engine::GameObject& linkTo);
  // The badge grows to 1.1, shrinks to 1, rests, and starts again.
  static engine::Sequence MakeUseItemBadgePulse(engine::GameObject& badge, engine::GameObject& linkTo);

  // Closing the dialog: every collected animation stops where it is.
  void Pause();
  // Opening it again: every tile in `container` is hidden and shown (so that what starts on being
  // shown starts again), then every collected animation plays again from its beginning, its start
  // delay included.
  void Restart(engine::GameObject* container);
  // Progress past the flag: the tiles are being destroyed and take their animations with them; the
  // list of hand pulses is emptied without stopping anything.
  void Forget();
};
