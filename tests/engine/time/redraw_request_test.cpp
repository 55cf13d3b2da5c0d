// Which time passes raise the "something visible changed" signal a window draws by, frame by frame
// on the fixed clock: a playing tween and a resumed routine do; a tween still waiting out its delay
// and a frame where nothing runs do not.
#include "engine/render/redraw_request.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "tests/engine/time/time_stepper.h"

namespace engine::testing {
namespace {

using RedrawSignal = TimeTest;

TEST_F(RedrawSignal, RaisedByTweensThatMoveAndRoutinesThatRunOnly) {
  Redraw::Take();
  step.Frames(3);
  EXPECT_FALSE(Redraw::Take()) << "nothing runs";

  // Raised exactly in the frames where the tween moves its value: not while it waits out its
  // delay, not once it is finished.
  float x = 0;
  Tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f).SetDelay(0.1f);
  Redraw::Take();
  int moved = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    float before = x;
    step.Frame();
    EXPECT_EQ(Redraw::Take(), x != before) << "frame " << frame;
    moved += x != before;
  }
  EXPECT_EQ(x, 1.0f);
  EXPECT_GE(moved, 30);

  int resumed = 0;
  Object owner;
  RoutineScheduler::Main().Start(owner.handle(), [](int& count) -> Routine {
    co_await Wait(0.05f);
    ++count;
  }(resumed));
  Redraw::Take();
  step.Frame();
  EXPECT_FALSE(Redraw::Take()) << "a routine waiting out its time";
  step.Frames(3);
  EXPECT_EQ(resumed, 1);
  EXPECT_TRUE(Redraw::Take());
}

}  // namespace
}  // namespace engine::testing
