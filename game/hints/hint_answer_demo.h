// The answer demonstration: a copied puzzle inside a hint tile put into its solved state, or, for
// the kinds that are entered as a sequence (pattern lock, buttons in order, clouds), the solving
// input played in a loop. It reads the puzzle's own answer, so a hint never disagrees with it, and
// it acts only on the copy.
//
// Each puzzle component found on `hintObj` itself gets its demonstration, in a fixed order, so an
// object with two kinds gets both. Rotate, Order (but its tilting form) and CloudInput read hex
// digits, the others decimal ones. A character that is no digit of its kind, or that points past a
// list, is skipped with one log line naming the object.
#pragma once

#include "engine/core/game_object.h"
#include "engine/time/tween.h"
#include "game/hints/hint_tile_kit.h"

namespace HintDemo {

inline constexpr const char* ANSWER_HAND = "AnswerHand";
inline constexpr float START_WAIT = 0.8f;  // before every pass of a looping demonstration
inline constexpr float STEP_WAIT = 0.5f;   // after each press of an Order
inline constexpr float INPUT_ANIM_WAIT = 0.8f;
inline constexpr float INPUT_ANIM_TAIL = 0.2f;
inline constexpr float HAND_DELAY = 0.3f;
inline constexpr float HAND_ALPHA = 0.6f;
inline constexpr float HAND_FADE_IN = 0.5f;
inline constexpr float HAND_SCALE = 0.9f;
inline constexpr float HAND_SCALE_TIME = 0.3f;
inline constexpr float HAND_MOVE = 0.8f;
inline constexpr float HAND_FADE_OUT = 0.5f;

}  // namespace HintDemo

// Fills `answerAnim` (a new, empty sequence) for the animated kinds and sets the others at once.
// `kit` provides the pattern lock's hand template.
void SetAnswer(const HintTileKit& kit, engine::GameObject& hintObj, engine::Sequence& answerAnim);
