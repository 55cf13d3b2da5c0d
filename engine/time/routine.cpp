#include "engine/time/routine.h"

#include <algorithm>
#include <string>

#include "engine/core/action_scope.h"
#include "engine/core/process_state.h"
#include "engine/platform/log.h"
#include "engine/render/redraw_request.h"
#include "engine/time/time.h"

namespace engine {

using routine_detail::Task;
using routine_detail::WaitKind;

namespace {

// Float steps summed over many frames drift by far less than this; a wait of 0.6 s must not slip a
// whole frame because 36 steps of 1/60 add up to 0.59999996.
constexpr double WAIT_EPSILON = 1e-5;

void ReportException(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    Log::Error(std::string("Routine: stopped by an exception: ") + ex.what());
  } catch (...) {
    Log::Error("Routine: stopped by an exception");
  }
}

}  // namespace

// ---- Routine -------------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(CoHandle self) noexcept {
  if (auto next = self.promise().continuation) return next;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(CoHandle parent) noexcept {
  child.promise().task = parent.promise().task;
  child.promise().continuation = parent;
  if (Task* task = parent.promise().task) task->resumePoint = child;
  return child;
}

void Routine::Awaiter::await_resume() const {
  if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

// ---- Waits ---------------------------------------------------------------------------------------

void WaitAwaiter::await_suspend(Routine::CoHandle h) {
  Task* task = h.promise().task;
  if (!task) return;  // never scheduled: nothing will resume it, and its owner destroys the frame
  task->resumePoint = h;
  task->kind = kind_;
  task->frame = Time::frameCount;
  task->fixedStamp = task->scheduler->fixedPasses_;
  task->condition = std::move(until_);
  switch (kind_) {
    case WaitKind::Seconds: task->until = Time::time + seconds_; break;
    case WaitKind::Realtime: task->until = Time::realtimeSinceStartup + seconds_; break;
    default: task->until = 0; break;
  }
}

WaitAwaiter Wait(float seconds) { return {WaitKind::Seconds, seconds}; }
WaitAwaiter WaitRealtime(float seconds) { return {WaitKind::Realtime, seconds}; }
WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }
WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0}; }
WaitAwaiter FixedStep() { return {WaitKind::FixedStep, 0}; }
WaitAwaiter WaitUntil(std::function<bool()> condition) { return {WaitKind::Until, 0, std::move(condition)}; }
WaitAwaiter WaitUntilEndOfFrame(std::function<bool()> condition) {
  return {WaitKind::EndOfFrame, 0, std::move(condition)};
}

// ---- Scheduler -----------------------------------------------------------------------------------

RoutineScheduler& RoutineScheduler::Main() {
  static RoutineScheduler main;
  return main;
}

static const bool resetsWithTheProcess =
    ProcessState::OnReset([] { RoutineScheduler::Main().Clear(); }, ResetStage::Schedules);

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineId RoutineScheduler::Start(Handle owner, Routine routine) {
  if (!routine.Valid() || routine.handle_.done()) return {};
  if (owner && !HandleTable::Resolve(owner)) return {};
  auto task = std::make_unique<Task>();
  task->scheduler = this;
  task->id = {nextId_++};
  task->owner = owner;
  task->root = std::move(routine);
  task->root.handle_.promise().task = task.get();
  task->resumePoint = task->root.handle_;
  Task& ref = *task;
  tasks_.push_back(std::move(task));
  ++live_;
  RoutineId id = ref.id;
  Resume(ref);
  if (passDepth_ == 0) Sweep();
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  if (!id) return;
  for (auto& task : tasks_)
    if (task->id == id && !task->finished) {
      Finish(*task);
      break;
    }
  if (passDepth_ == 0) Sweep();
}

void RoutineScheduler::StopOwnedBy(Handle owner) {
  if (!owner) return;
  // Destroying a frame can run code that starts or stops routines: walk by index.
  for (size_t i = 0; i < tasks_.size(); ++i)
    if (!tasks_[i]->finished && tasks_[i]->owner == owner) Finish(*tasks_[i]);
  if (passDepth_ == 0) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  if (!id) return false;
  for (const auto& task : tasks_)
    if (task->id == id) return !task->finished;
  return false;
}

void RoutineScheduler::ResumeFixedStep() {
  ++fixedPasses_;
  RunPass(WaitKind::FixedStep);
}

void RoutineScheduler::ResumeFrame() { RunPass(WaitKind::NextFrame); }

void RoutineScheduler::ResumeEndOfFrame() { RunPass(WaitKind::EndOfFrame); }

void RoutineScheduler::Clear() {
  for (size_t i = 0; i < tasks_.size(); ++i)
    if (!tasks_[i]->finished) Finish(*tasks_[i]);
  if (passDepth_ == 0) Sweep();
}

size_t RoutineScheduler::Count() const { return live_; }

bool RoutineScheduler::Due(const Task& task, WaitKind pass) const {
  switch (task.kind) {
    case WaitKind::FixedStep: return pass == WaitKind::FixedStep && fixedPasses_ > task.fixedStamp;
    case WaitKind::EndOfFrame: return pass == WaitKind::EndOfFrame;
    case WaitKind::NextFrame:
    case WaitKind::Seconds:
    case WaitKind::Realtime:
    case WaitKind::Until:
      if (pass != WaitKind::NextFrame || Time::frameCount <= task.frame) return false;
      if (task.kind == WaitKind::Seconds) return Time::time + WAIT_EPSILON >= task.until;
      if (task.kind == WaitKind::Realtime) return Time::realtimeSinceStartup + WAIT_EPSILON >= task.until;
      return true;
    case WaitKind::None: return false;
  }
  return false;
}

void RoutineScheduler::RunPass(WaitKind pass) {
  ++passDepth_;
  // Routines started during this pass sit beyond the original end and wait for the next pass.
  const size_t count = tasks_.size();
  for (size_t i = 0; i < count; ++i) {
    Task& task = *tasks_[i];
    if (task.finished || task.running) continue;
    // Checked on every pass, due or not: a routine of a destroyed object is freed promptly.
    if (task.owner && !HandleTable::Resolve(task.owner)) {
      Finish(task);
      continue;
    }
    if (!Due(task, pass)) continue;
    if (task.condition) {
      bool met;
      try {
        met = task.condition();
      } catch (...) {
        ReportException(std::current_exception());
        Finish(task);
        continue;
      }
      if (!met || task.finished) continue;
    }
    Resume(task);
  }
  --passDepth_;
  if (passDepth_ == 0) Sweep();
}

void RoutineScheduler::Resume(Task& task) {
  task.kind = WaitKind::None;
  task.condition = nullptr;
  task.running = true;
  // A routine that runs may change what is shown (routines draw: fades, blinking, counters).
  Redraw::Request();
  {
    ActionScope action;
    task.resumePoint.resume();
  }
  task.running = false;
  auto root = task.root.handle_;
  if (root.done()) {
    if (root.promise().exception) ReportException(root.promise().exception);
    Finish(task);
  } else if (task.finished) {
    // Stopped from inside its own resume: the frame could not be destroyed while it ran.
    task.finished = false;
    Finish(task);
  }
}

void RoutineScheduler::Finish(Task& task) {
  if (task.running) {
    task.finished = true;  // destroyed once it suspends
    return;
  }
  if (!task.root.Valid()) return;
  task.finished = true;
  --live_;
  // Destroying the frame runs the destructors of its locals, which may call back in here; take the
  // frame out of the record first so that a second Finish finds nothing to do.
  Routine doomed = std::move(task.root);
  task.condition = nullptr;
  task.kind = WaitKind::None;
}

void RoutineScheduler::Sweep() {
  std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->finished && !t->running; });
}

}  // namespace engine
