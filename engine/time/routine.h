// Routines: timed behaviour written as straight-line C++20 coroutines on member functions.
//
//   Routine Door::OpenAnim() {
//     co_await Wait(0.6f);
//     image->color = open;
//     co_await NextFrame();
//   }
//   RoutineScheduler::Main().Start(handle(), OpenAnim());
//
// A routine belongs to an owner (a component's handle): it stops when the owner is disabled or
// destroyed (the core calls StopOwnedBy), and a dead owner is noticed before every resume, so a
// routine never runs against freed memory. Stopping destroys the coroutine frame and with it every
// local and every nested routine it was waiting on.
//
// When each kind of wait resumes, in the frame order of the engine:
//   FixedStep()        after the next fixed step;
//   NextFrame(), Wait(s), WaitRealtime(s), WaitUntil(f)
//                      in the "routines due" pass after Update, never in the frame the wait began;
//                      Wait(s) in the first frame whose Time::time >= start + s (a tiny epsilon
//                      absorbs float drift), WaitRealtime(s) likewise on realtimeSinceStartup;
//   EndOfFrame()       after rendering, in the frame the wait began if that pass is still to come;
//   awaiting a Routine when that routine ends, at once.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct RoutineId {
  uint64_t value = 0;
  constexpr explicit operator bool() const { return value != 0; }
  constexpr bool operator==(const RoutineId&) const = default;
};

class RoutineScheduler;

namespace routine_detail {

enum class WaitKind : uint8_t { None, FixedStep, NextFrame, Seconds, Realtime, Until, EndOfFrame };

struct Task;

}  // namespace routine_detail

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using CoHandle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(CoHandle self) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    routine_detail::Task* task = nullptr;  // the scheduled routine this frame runs under
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it as part of this one and resumes when it ends.
  struct Awaiter {
    CoHandle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(CoHandle parent) noexcept;
    void await_resume() const;
  };
  Awaiter operator co_await() & noexcept { return {handle_}; }
  Awaiter operator co_await() && noexcept { return {handle_}; }

 private:
  friend class RoutineScheduler;
  explicit Routine(CoHandle h) : handle_(h) {}
  CoHandle handle_;
};

// The awaitable behind every wait; only Routine coroutines can await it.
class WaitAwaiter {
 public:
  WaitAwaiter(routine_detail::WaitKind kind, double seconds, std::function<bool()> until = {})
      : kind_(kind), seconds_(seconds), until_(std::move(until)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h);
  void await_resume() const noexcept {}

 private:
  routine_detail::WaitKind kind_;
  double seconds_;
  std::function<bool()> until_;
};

WaitAwaiter Wait(float seconds);          // game time (scaled)
WaitAwaiter WaitRealtime(float seconds);  // unscaled; app pauses do not count
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter FixedStep();
// Tested once per frame in the routines pass, starting with the next frame.
// Trap: g++ 12 destroys a capturing lambda written inside the co_await expression twice
// (`co_await WaitUntil([this] { ... })` is a use-after-free under ASan). Name the predicate first:
//   auto ready = [this] { return done; };
//   co_await WaitUntil(ready);
WaitAwaiter WaitUntil(std::function<bool()> condition);
// Tested after rendering, starting with this frame: for conditions that settle during the frame's
// tween pass (a tween's completion), so the routine sees them in the same frame.
WaitAwaiter WaitUntilEndOfFrame(std::function<bool()> condition);

namespace routine_detail {

struct Task {
  RoutineScheduler* scheduler = nullptr;
  RoutineId id;
  Handle owner;
  Routine root;
  std::coroutine_handle<> resumePoint;  // the innermost suspended frame
  WaitKind kind = WaitKind::None;
  double until = 0;
  int64_t frame = 0;        // Time::frameCount when the wait began
  uint64_t fixedStamp = 0;  // fixed-step passes seen when the wait began
  std::function<bool()> condition;
  bool running = false;
  bool finished = false;  // ended, stopped or failed: the record is dropped at the next sweep
};

}  // namespace routine_detail

class RoutineScheduler {
 public:
  static RoutineScheduler& Main();

  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine at once until its first wait. A null owner means "owned by nobody": only Stop
  // or Clear end it. The id reads as not running if the routine ended before its first wait.
  RoutineId Start(Handle owner, Routine routine);
  void Stop(RoutineId id);
  void StopOwnedBy(Handle owner);
  bool IsRunning(RoutineId id) const;

  void ResumeFixedStep();
  void ResumeFrame();
  void ResumeEndOfFrame();

  void Clear();
  size_t Count() const;

 private:
  friend class WaitAwaiter;
  friend struct Routine::FinalAwaiter;

  using Task = routine_detail::Task;

  void RunPass(routine_detail::WaitKind pass);
  bool Due(const Task& task, routine_detail::WaitKind pass) const;
  void Resume(Task& task);
  void Finish(Task& task);
  void Sweep();

  std::vector<std::unique_ptr<Task>> tasks_;
  uint64_t nextId_ = 1;
  uint64_t fixedPasses_ = 0;
  int passDepth_ = 0;
  size_t live_ = 0;
};

}  // namespace engine
