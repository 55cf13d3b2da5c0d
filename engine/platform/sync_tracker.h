// SyncTracker: when the writes into a file cache count as saved, for storage whose lasting copy is
// reached by a separate flush that finishes later (the browser's IndexedDB behind its in-memory
// file system). A flush covers the writes made before it started; a write made while it runs
// needs the next one. A failed flush is retried after a delay that doubles up to MAX_RETRY_SECONDS.
// Times are passed in, so the retries are tested on a fixed clock.
#pragma once

#include <cstdint>

namespace engine {

class SyncTracker {
 public:
  static constexpr double FIRST_RETRY_SECONDS = 0.5;
  static constexpr double MAX_RETRY_SECONDS = 8;

  // A write landed in the cache.
  void Wrote() { ++written_; }
  // A flush should start now: something is unflushed, none is running, and no retry delay is
  // pending at `now`.
  bool Due(double now) const { return !running_ && synced_ != written_ && now >= retryAt_; }
  // A flush starts; returns the mark it covers, to hand back to Finished.
  uint64_t Start();
  // The flush that started with `mark` finished. On failure nothing more counts as saved, and
  // the next flush is due after the retry delay.
  void Finished(uint64_t mark, bool ok, double now);

  // Everything written so far is in the lasting copy.
  bool Saved() const { return !running_ && synced_ == written_; }
  bool running() const { return running_; }
  // Failed flushes in a row (0 after a success).
  int failures() const { return failures_; }
  // When the next flush may start after a failure.
  double retryAt() const { return retryAt_; }

 private:
  uint64_t written_ = 0;
  uint64_t synced_ = 0;
  bool running_ = false;
  int failures_ = 0;
  double retryAt_ = 0;
};

}  // namespace engine
