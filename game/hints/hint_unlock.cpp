/*
 * Turns the answer to the confirmation dialog into either an opened hint or a failure panel.
 * ShowReward hands the ad flow two callbacks, Reveal and a switch to failedToLoad, and an earned
 * reward also arrives at Reveal.
 */
#include "game/hints/hint_unlock.h"

#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "game/ads/reward_unlock_flow.h"
#include "game/hints/hint_image.h"
#include "game/state/game_manager.h"

ESCAPE_REGISTER_COMPONENT(HintUnlock);

// The surrounding dialog stays open, since the panel takes the place of the question only.
void HintUnlock::Switch(const engine::Ref<engine::GameObject>& panel) {
  if (engine::GameObject* o = confirm.Get()) o->SetActive(false);
  if (engine::GameObject* o = panel.Get()) o->SetActive(true);
}

void HintUnlock::ShowReward() {
  const GameManager* settings = GameManager::instance.Get();
  ShowRewardOrPanel<HintReward>(
      *this, settings && settings->removeAds, "the scene has no HintReward; no hint can be unlocked",
      [this] { Reveal(); }, [this] { Switch(failedToLoad); });
}

void HintUnlock::OnRewardFailedToShow() { Switch(failedToShow); }

void HintUnlock::Reveal() {
  engine::GameObject* holder = hintDialog.Get();
  HintImage* hints = holder ? holder->GetComponent<HintImage>() : nullptr;
  if (!hints) {
    engine::ReportProblem(*this, "hintDialog carries no HintImage; the hint is not shown");
  } else {
    hints->ShowHint(hints->hintID);
    // Counted after ShowHint has run: with five hints the test holds when OpenedCount gives 4.
    if (hints->CurrentList().size() == hints->OpenedCount() + 1 && HintImage::answerGuard)
      HintImage::RemoveAnswerGuard();
  }
  if (engine::GameObject* o = dialog.Get()) o->SetActive(false);
}
