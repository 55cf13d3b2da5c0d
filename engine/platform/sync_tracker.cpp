/*
 * Start hands out the write count as a mark; Finished records that mark as synced, or sets the
 * time of the next retry.
 */
#include "engine/platform/sync_tracker.h"

#include <algorithm>

namespace engine {

uint64_t SyncTracker::Start() {
  running_ = true;
  return written_;
}

void SyncTracker::Finished(uint64_t mark, bool ok, double now) {
  running_ = false;
  if (ok) {
    synced_ = std::max(synced_, mark);
    failures_ = 0;
    retryAt_ = 0;
    return;
  }
  ++failures_;
  double delay = FIRST_RETRY_SECONDS;
  // Three failures in a row give 0.5 * 2 * 2 = 2 seconds.
  for (int i = 1; i < failures_ && delay < MAX_RETRY_SECONDS; ++i) delay *= 2;
  retryAt_ = now + std::min(delay, MAX_RETRY_SECONDS);
}

}  // namespace engine
