// Answer: the base of every puzzle. A puzzle kind rebuilds `input` from its elements after every
// change; the settle timer below decides when that input is handed to AnswerAction, which compares
// it with `answer`, checks the need-flags and pays out the reward.
//
// The settle timer: a change sets `inputting` and restarts `timer`; once the player has left the
// puzzle alone for `answerDelay` (plus the kind's own tween time, SettleTime) the check runs once.
// A tap during the wait restarts it. Kinds that check at once (Sort) never set `inputting`.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/shared/item.h"

// The animations a puzzle may carry on its object, taken from it when the puzzle is created; without
// an answer animation the reward takes the plain pause.
class AnswerAnimation;
class WrongAnswerAnimation;
class InputAnimation;

class Answer : public engine::Component {
 public:
  static constexpr float ANSWER_DELAY = 0.3f;

  std::string answer;
  std::string input;
  int enableFlagID = 0;
  Item::Name useItemName = Item::Name::None;
  Item::Name getItemName = Item::Name::None;
  Item::Name removeItemName = Item::Name::None;
  std::vector<int> needFlagIDs;
  engine::Ref<engine::GameObject> WarpID;
  bool goBack = false;
  engine::Ref<engine::GameObject> doorTouch;
  engine::Ref<engine::AudioSource> inputSE;
  bool itemDialogInput = false;
  engine::Ref<AnswerAnimation> answerAnim;
  engine::Ref<WrongAnswerAnimation> wrongAnswerAnim;
  engine::Ref<InputAnimation> inputAnim;
  bool inputting = false;
  float timer = 0;
  float answerDelay = ANSWER_DELAY;

  // Takes the input animation of the object when it has one; room start-up calls it again.
  void ReadyInputAnim();

  template <class V>
  void Fields(V& v) {
    v("answer", answer);
    v("input", input);
    v("enableFlagID", enableFlagID);
    v("useItemName", useItemName);
    v("getItemName", getItemName);
    v("removeItemName", removeItemName);
    v("needFlagIDs", needFlagIDs);
    v("WarpID", WarpID);
    v("goBack", goBack);
    v("doorTouch", doorTouch);
    v("inputSE", inputSE);
    v("itemDialogInput", itemDialogInput);
  }

 protected:
  void Awake() override;
  void Update() override;

  // Extra settle time of kinds whose elements move with a tween: the check waits for the move.
  virtual float SettleTime() const { return 0; }
  // Hands this puzzle to its form of AnswerAction.CheckAnswer; the kinds with a form of their own
  // (sequences, the pattern lock, cloud inputs) override it.
  virtual void Check();

  // A change of an element: the check waits for the player to pause again.
  void Changed() {
    inputting = true;
    timer = 0;
  }
  // `input` as the decimal values in element order, without separators.
  void BuildDecimalInput(const std::vector<int>& nows);
  // Whether entry n of a list of `size` exists; when not, one log line names this puzzle, the list
  // and the entry, and the caller skips the step.
  bool Has(const char* list, size_t size, long long n) const;
  // One log line naming this puzzle and the problem.
  void Report(const std::string& problem) const;
  bool FlagSet(int id) const;
};
