// The browser's DesktopAdWorker: a page has no threads to spare, so the tasks run from browser
// timers on the main thread. What they answer still goes through the main-thread queue, exactly as
// from the desktop's worker thread, so the placements see the same order of events.
#include "engine/services/desktop_ad_worker.h"

#include <emscripten.h>

#include <cstdint>
#include <unordered_map>

namespace engine {
namespace {

// A timer may fire after its worker is gone (a process reset): it carries the worker's address and
// the number it was given, and runs nothing unless that worker is still the one alive there.
std::unordered_map<const DesktopAdWorker*, uint64_t>& Live() {
  static std::unordered_map<const DesktopAdWorker*, uint64_t> live;
  return live;
}
uint64_t nextId = 1;

struct Token {
  DesktopAdWorker* worker;
  uint64_t id;
};

// Set by the first After: the timer callback, a lambda there because only members reach Run().
void (*fire)(void*) = nullptr;

void Schedule(DesktopAdWorker* worker, double seconds) {
  auto [entry, added] = Live().try_emplace(worker, nextId);
  if (added) ++nextId;
  emscripten_async_call(fire, new Token{worker, entry->second}, int(seconds * 1000) + 1);
}

}  // namespace

DesktopAdWorker::~DesktopAdWorker() {
  Live().erase(this);
  std::lock_guard lock(mutex_);
  stop_ = true;
  tasks_.clear();
  waited_ = 0;
}

void DesktopAdWorker::After(double seconds, std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    if (stop_) return;
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    tasks_.emplace(due, std::move(task));
    ++waited_;
  }
  // Each task gets its own timer; Run() takes whatever is due when one fires, in due order.
  fire = [](void* arg) {
    Token token = *static_cast<Token*>(arg);
    delete static_cast<Token*>(arg);
    auto live = Live().find(token.worker);
    if (live != Live().end() && live->second == token.id) token.worker->Run();
  };
  Schedule(this, seconds);
}

void DesktopAdWorker::WaitIdle() {
  // Nothing can block in a page: what is waited for runs now, in due order.
  for (;;) {
    std::function<void()> task;
    {
      std::lock_guard lock(mutex_);
      if (tasks_.empty()) return;
      task = std::move(tasks_.begin()->second);
      tasks_.erase(tasks_.begin());
    }
    task();
    std::lock_guard lock(mutex_);
    --waited_;
  }
}

void DesktopAdWorker::Run() {
  for (;;) {
    std::function<void()> task;
    {
      std::lock_guard lock(mutex_);
      if (stop_ || tasks_.empty()) return;
      if (auto wait = tasks_.begin()->first - Clock::now(); wait > Clock::duration::zero()) {
        // A browser timer may fire a little early; the first task must not be left without one.
        Schedule(this, std::chrono::duration<double>(wait).count());
        return;
      }
      task = std::move(tasks_.begin()->second);
      tasks_.erase(tasks_.begin());
    }
    task();
    std::lock_guard lock(mutex_);
    --waited_;
  }
}

}  // namespace engine
