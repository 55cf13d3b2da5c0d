// AnswerAction: the scene's one judge of puzzle inputs. A check compares a puzzle's input with its
// answer under its need-flags; a success raises the input-blocking panel and, after a fixed pause
// in real time, runs Unlock with the puzzle's reward fields. The pause is a delayed call, never a
// wait, and the panel comes down at the end of Unlock whatever the reward holds.
//
// The sequence, pattern-lock and cloud-input kinds have check forms of their own, overloads of
// CheckAnswer beside the common one, which share CheckNeedFlagID and the success path.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "engine/ui/image.h"
#include "game/shared/item.h"

class Answer;
class Pattern;
class CloudInput;
class Order;

class AnswerAction : public engine::Component, public engine::SingleInstance<AnswerAction> {
 public:
  using OnCompleteDelegate = std::function<void()>;
  static constexpr float DURATION = 0.7f;
  static constexpr const char* ITEM_DIALOG = "ItemDialog";
  static constexpr const char* ITEM_DIALOG_CLOSE_BUTTON = "Panel/Background/CloseButton";

  OnCompleteDelegate onComplete;
  engine::Ref<engine::AudioSource> correctSound;
  engine::Ref<engine::AudioSource> getItemSound;
  float duration = DURATION;
  std::shared_ptr<Item> getItem;
  std::vector<engine::Ref<engine::Image>> answerAnimImages;
  engine::Ref<engine::GameObject> itemDialogCloseButton;

  // The common check of every cycling kind (and of multi-item placement).
  void CheckAnswer(Answer& puzzle);
  // The pattern lock's check (answer_action_pattern.cpp): a rejection, unmet need-flags included,
  // plays the lock's incorrect sound and removes its lines; a success drops the dangling line.
  void CheckAnswer(Pattern& puzzle);
  // The sequence check: `answer_1` is accepted as well; a failure keeps the input.
  void CheckAnswer(Order& puzzle);
  // The cloud check: every end without success calls onComplete, a complete wrong input only
  // after the puzzle's wrong-answer animation.
  void CheckAnswer(CloudInput& puzzle);
  // True when every listed flag is set (or the list is empty, or the debug switch says so); every
  // unset flag is logged, not only the first.
  bool CheckNeedFlagID(const std::vector<int>& needFlagIDs) const;
  void Unlock(engine::GameObject* WarpID, bool goBack, engine::GameObject* doorTouch, int enableFlagID,
              const std::vector<int>& needFlagIDs, Item::Name getItemName, Item::Name removeItemName,
              const std::vector<engine::Ref<engine::Image>>& answerAnimImages, bool itemDialogInput);

 protected:
  void Awake() override;

 private:
  // Panel up, then the reward after the pause (after the answer animation, when the puzzle has one).
  void Succeed(Answer& puzzle);
  // Unlock with the puzzle's fields as they are now; a puzzle destroyed meanwhile still lowers the panel.
  void UnlockFor(const engine::Ref<Answer>& puzzle);
};
