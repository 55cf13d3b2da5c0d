/*
 * Runs the wait between a player's last change and the check of a puzzle. Awake collects the click
 * sound and the animations of the puzzle's object; Update counts the quiet time and calls Check,
 * which passes the puzzle to the scene's AnswerAction. The remaining helpers serve the puzzle
 * kinds built on this base.
 */
#include "game/puzzles/answer.h"

#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "engine/time/time.h"
#include "game/puzzles/answer_action.h"
#include "game/puzzles/answer_animation.h"
#include "game/puzzles/input_animation.h"
#include "game/puzzles/wrong_answer_animation.h"
#include "game/shared/sound_players.h"
#include "game/state/save_manager.h"

ESCAPE_REGISTER_COMPONENT(Answer);

void Answer::Awake() {
  // A sound set in the scene wins; the shared click only fills a gap.
  if (!inputSE) inputSE = SoundPlayers::Shared(*this, "click");
  if (engine::GameObject* object = gameObject()) {
    answerAnim = object->GetComponent<AnswerAnimation>();
    wrongAnswerAnim = object->GetComponent<WrongAnswerAnimation>();
  }
  ReadyInputAnim();
}

void Answer::ReadyInputAnim() {
  if (engine::GameObject* object = gameObject())
    if (auto* animation = object->GetComponent<InputAnimation>()) inputAnim = animation;
}

void Answer::Update() {
  if (!inputting) return;
  timer += engine::Time::deltaTime;
  // With no extra settle time and frames of 0.125 s, totals of 0.125 and 0.25 wait and 0.375
  // checks.
  if (timer < answerDelay + SettleTime()) return;
  // Cleared before Check, so a change made during the check can start a new wait.
  inputting = false;
  Check();
}

void Answer::Check() {
  if (AnswerAction* action = AnswerAction::instance.Get()) action->CheckAnswer(*this);
  else Report("the scene has no AnswerAction; the input is not checked");
}

void Answer::BuildDecimalInput(const std::vector<int>& nows) {
  input.clear();
  for (int value : nows) input += std::to_string(value);
}

bool Answer::Has(const char* list, size_t size, long long n) const {
  // In a list of 4, entry 3 passes, while 4 and -1 are reported.
  if (n >= 0 && static_cast<unsigned long long>(n) < size) return true;
  Report(std::string(list) + "[" + std::to_string(n) + "] does not exist (" + std::to_string(size) +
         " entries); the step is skipped");
  return false;
}

void Answer::Report(const std::string& problem) const { engine::ReportProblem(*this, problem); }

bool Answer::FlagSet(int id) const {
  const SaveManager* save = SaveManager::instance.Get();
  return save && save->GetEnableFlag(id);
}
