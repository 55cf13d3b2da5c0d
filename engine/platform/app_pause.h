// AppPause: the app going to the background and coming back (the window minimised or restored on
// the desktop, a phone's pause and resume). The frame clock stops while the app is away, so
// Time::realtimeSinceStartup does not count the absence; RealTimeSinceStart does, for the logic
// that asks how long the player was gone.
//
// Main thread only. Listeners are told in the order they subscribed.
#pragma once

#include <functional>

namespace engine {

class AppPause {
 public:
  using Listener = std::function<void(bool paused)>;

  static int Subscribe(Listener listener);
  static void Unsubscribe(int id);

  // The platform: the app left; it came back `awaySeconds` of real time later. A repeated pause or
  // a resume without a pause is ignored.
  static void Pause();
  static void Resume(double awaySeconds);
  static bool paused();

  // Real seconds since start, the time away included.
  static double RealTimeSinceStart();
};

}  // namespace engine
