// The one flow of the dialogs that unlock something for a rewarded ad (a hint, the camera): free
// when the player has removed ads, else the placement's rewarded ad, or the dialog's "not ready"
// panel when there is none to show (no placement in the scene, nothing loaded). The reward itself
// comes back later, through the placement's owner.
#pragma once

#include "engine/core/component.h"
#include "engine/core/problem.h"
#include "engine/platform/log.h"

template <class Placement, class Free, class NotReady>
void ShowRewardOrPanel(const engine::Component& dialog, bool adsRemoved, const char* noPlacement, Free onFree,
                       NotReady onNotReady) {
  if (adsRemoved) {
    onFree();
    return;
  }
  Placement* placement = Placement::instance.Get();
  if (!placement) {
    engine::ReportProblem(dialog, noPlacement);
    onNotReady();
    return;
  }
  if (placement->ShowReward()) {
    engine::Log::Info("広告読み込み完了");
    return;
  }
  onNotReady();
}
