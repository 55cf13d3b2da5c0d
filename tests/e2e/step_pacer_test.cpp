// The play loop's pacing on a made-up clock: every step is owed exactly once, whatever the frames
// and stalls in between.
#include "app/step_pacer.h"

#include <gtest/gtest.h>

namespace app {
namespace {

constexpr double STEP = 1.0 / 60;

TEST(StepPacer, EveryStepIsOwedOnceHoweverLateTheLoopLooks) {
  StepPacer pacer(STEP, 100.0);
  struct Look {
    double at;       // seconds after the start
    long long owed;  // steps due and not run
  };
  const Look looks[] = {
      {0.0, 1},               // the first step at once
      {0.010, 0},             // too early for the second
      {STEP * 1.5, 1},        // on time
      {STEP * 5.2, 4},        // a slow frame owes the steps it took
      {STEP * 5.9, 0},        // and they were run
      {10.005, 600 - 6 + 1},  // a stall of ten seconds: every step of it
  };
  for (const Look& look : looks) {
    const long long owed = pacer.Owed(100.0 + look.at);
    EXPECT_EQ(owed, look.owed) << "at " << look.at << " s";
    pacer.Ran(owed);
  }
  // Ten seconds and the first step: 601 steps, none dropped or repeated; the next falls due at 601.
  EXPECT_EQ(pacer.run(), 601);
  EXPECT_DOUBLE_EQ(pacer.NextDue(), 100.0 + 601 * STEP);
}

}  // namespace
}  // namespace app
