/*
 * Drives the bookkeeping that decides when written data must be flushed and when it counts as
 * saved. Start hands out a token for the writes so far, and Finished takes it back with the
 * outcome and the time, so later writes stay unsaved. Time is passed in as seconds, so no test
 * waits.
 */
#include "engine/platform/sync_tracker.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SyncTrackerTest, AWriteDuringAFlushNeedsTheNextFlush) {
  SyncTracker t;
  EXPECT_TRUE(t.Saved());
  EXPECT_FALSE(t.Due(0));
  t.Wrote();
  EXPECT_FALSE(t.Saved());
  ASSERT_TRUE(t.Due(0));
  uint64_t first = t.Start();
  EXPECT_FALSE(t.Due(0)) << "one flush at a time";
  t.Wrote();  // lands in memory after the flush took its snapshot
  t.Finished(first, true, 0.1);
  EXPECT_FALSE(t.Saved()) << "the second write was not in the finished flush";
  ASSERT_TRUE(t.Due(0.1));
  t.Finished(t.Start(), true, 0.2);
  EXPECT_TRUE(t.Saved());
  EXPECT_FALSE(t.Due(0.2));
}

TEST(SyncTrackerTest, AFailedFlushIsNeverSavedAndRetriesWithAGrowingDelay) {
  SyncTracker t;
  t.Wrote();
  double now = 10;
  // 0.5, 1, 2, 4, 8, then 8 s at most.
  for (double delay : {0.5, 1.0, 2.0, 4.0, 8.0, 8.0}) {
    ASSERT_TRUE(t.Due(now));
    t.Finished(t.Start(), false, now);
    EXPECT_FALSE(t.Saved());
    // The first failure at 10 allows a retry at 10.5, the second at 11.5.
    EXPECT_DOUBLE_EQ(t.retryAt(), now + delay);
    EXPECT_FALSE(t.Due(now + delay - 0.01));
    now += delay;
  }
  EXPECT_EQ(t.failures(), 6);
  t.Finished(t.Start(), true, now);
  EXPECT_TRUE(t.Saved());
  EXPECT_EQ(t.failures(), 0);
  t.Wrote();
  EXPECT_TRUE(t.Due(now)) << "after a success the next write flushes at once";
}

}  // namespace
}  // namespace engine
