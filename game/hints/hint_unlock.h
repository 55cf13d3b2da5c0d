// HintUnlock: what the game shows around the rewarded ad that unlocks one hint. The confirmation
// dialog's button shows HintReward's ad; the earned reward reaches the dialog on the main thread
// (through the placement's queue) and lays the hint's tile; an ad that was not loaded yet, or
// could not be shown, gets its own panel. With ads removed the hint opens at once.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/ads/rewarded_placements.h"

class HintUnlock : public engine::Component, public RewardOwner {
 public:
  engine::Ref<engine::GameObject> hintDialog;  // the object carrying HintImage
  engine::Ref<engine::GameObject> dialog;      // the confirmation dialog
  engine::Ref<engine::GameObject> confirm;     // its question panel
  engine::Ref<engine::GameObject> failedToLoad;
  engine::Ref<engine::GameObject> failedToShow;

  template <class V>
  void Fields(V& v) {
    v("hintDialog", hintDialog);
    v("dialog", dialog);
    v("confirm", confirm);
    v("failedToLoad", failedToLoad);
    v("failedToShow", failedToShow);
    v.Method("ShowReward", &HintUnlock::ShowReward);
  }

  // Bound to the confirmation button.
  void ShowReward();
  void OnRewardEarned() override { Reveal(); }
  void OnRewardFailedToShow() override;

  // Opens the chosen hint, lifts the answer guard once only one hint is left closed, and closes
  // the confirmation.
  void Reveal();

 private:
  void Switch(const engine::Ref<engine::GameObject>& panel);
};
