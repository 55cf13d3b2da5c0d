// DesktopAdWorker: the thread on which the desktop ad networks answer, as a real network's SDK
// answers on threads of its own. Tasks run in the order they fall due; the thread starts with the
// first task and is joined, dropping what is still waiting, when the worker is destroyed.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

class DesktopAdWorker {
 public:
  DesktopAdWorker() = default;
  DesktopAdWorker(const DesktopAdWorker&) = delete;
  DesktopAdWorker& operator=(const DesktopAdWorker&) = delete;
  ~DesktopAdWorker();

  // Any thread. Tasks due at the same moment run in the order they were given.
  void After(double seconds, std::function<void()> task);
  // Blocks until every task given so far (and every task those gave) has run: tests and play
  // scripts meet the worker here instead of sleeping.
  void WaitIdle();

 private:
  using Clock = std::chrono::steady_clock;
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::multimap<Clock::time_point, std::function<void()>> tasks_;
  int waited_ = 0;  // tasks waiting or running
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace engine
