// The check forms of the two sequence kinds, beside the common one in answer_action.cpp.
#include "engine/core/problem.h"
#include "engine/core/ref.h"
#include "engine/platform/log.h"
#include "game/puzzles/answer_action.h"
#include "game/puzzles/cloud_input.h"
#include "game/puzzles/order.h"
#include "game/puzzles/wrong_answer_animation.h"
#include "game/state/game_manager.h"

namespace {

// Without a GameManager the result is false, so the ordinary checks apply.
bool ForceCorrect() {
  const GameManager* settings = GameManager::instance.Get();
  return settings && settings->forceCorrect;
}

}  // namespace

// Forced success skips the flag condition as well as the comparison. Otherwise either of the two
// answers will do, and a wrong input returns without calling a continuation.
void AnswerAction::CheckAnswer(Order& puzzle) {
  if (!ForceCorrect()) {
    if (!CheckNeedFlagID(puzzle.needFlagIDs)) return;
    engine::Log::Info("入力:" + puzzle.input);
    if (puzzle.input != puzzle.answer && puzzle.input != puzzle.answer_1) return;
  }
  Succeed(puzzle);
}

void AnswerAction::CheckAnswer(CloudInput& puzzle) {
  // Called as the puzzle's continuation; copied first, since it may set the next one.
  auto notSolved = [this] {
    OnCompleteDelegate next = onComplete;
    if (next) next();
  };
  if (ForceCorrect()) return Succeed(puzzle);
  if (!CheckNeedFlagID(puzzle.needFlagIDs)) return notSolved();
  engine::Log::Info("入力:" + puzzle.input);
  if (puzzle.input == puzzle.answer) return Succeed(puzzle);
  WrongAnswerAnimation* wrong = puzzle.wrongAnswerAnim.Get();
  if (!wrong) {
    engine::ReportProblem(puzzle, "has no WrongAnswerAnimation on its object; after a wrong choice it waits for good");
    return;
  }
  // Only an input as long as the answer gets the wrong-answer animation; three characters against
  // an answer of four go straight on to the continuation.
  if (puzzle.input.size() != puzzle.answer.size()) return notSolved();
  wrong->ReadySE();
  wrong->Play();
  engine::Ref<AnswerAction> self(this);
  // The continuation is looked up when the animation ends, not now, and the callback does nothing
  // if the action is gone by then.
  wrong->onComplete = [self] {
    if (AnswerAction* action = self.Get()) {
      OnCompleteDelegate next = action->onComplete;
      if (next) next();
    }
  };
}
