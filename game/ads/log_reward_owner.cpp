/*
 * Asks a rewarded placement for its ad and logs what comes of it.
 */
#include "game/ads/log_reward_owner.h"

#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"

ESCAPE_REGISTER_COMPONENT(LogRewardOwner);

void LogRewardOwner::Watch() {
  RewardedPlacement* ad = placement.Get();
  if (!ad) {
    engine::ReportProblem(*this, "\"placement\" names no rewarded placement; nothing to watch");
    return;
  }
  if (!ad->ShowReward()) engine::Log::Info("reward owner: no ad was loaded; a new load started");
}

// Reached only if the placement's own owner field points back at this component; setting placement
// here is not enough.
void LogRewardOwner::OnRewardEarned() { engine::Log::Info("reward owner: reward earned"); }

void LogRewardOwner::OnRewardFailedToShow() { engine::Log::Info("reward owner: the ad failed to show"); }
