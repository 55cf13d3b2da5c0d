/*
 * Runs delayed tasks one at a time on a thread started by the first After. After files each task
 * under its due time and wakes Run, which sleeps until the earliest one is due; mutex_ guards the
 * queue, the count and the stop flag.
 */
#include "engine/services/desktop_ad_worker.h"

namespace engine {

DesktopAdWorker::~DesktopAdWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void DesktopAdWorker::After(double seconds, std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    tasks_.emplace(due, std::move(task));
    ++waited_;
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_all();
}

void DesktopAdWorker::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return stop_ || waited_ == 0; });
}

void DesktopAdWorker::Run() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (tasks_.empty()) {
      wake_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
      continue;
    }
    auto first = tasks_.begin();
    if (first->first > Clock::now()) {
      wake_.wait_until(lock, first->first);
      continue;
    }
    std::function<void()> task = std::move(first->second);
    tasks_.erase(first);
    lock.unlock();
    // Runs unlocked, so a task may call After itself; waited_ still counts it, which keeps
    // WaitIdle blocked until it returns.
    task();
    lock.lock();
    if (--waited_ == 0) idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace engine
