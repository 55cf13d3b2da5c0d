// Runtime: the engine put together for one run of the program: platform settings, the render back
// end (a window, or a surface in memory), audio, the pointer, and the frame loop over the active
// scene. The commands (play, run, shot) drive it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/start_data.h"
#include "engine/core/math.h"
#include "engine/platform/event_pump.h"
#include "engine/render/draw_list.h"
#include "engine/services/desktop_ad_settings.h"
#include "engine/time/frame_loop.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_renderer.h"

namespace engine {
class RenderBackend;
class WindowBackend;
class Scene;
}  // namespace engine

namespace app {

struct RuntimeOptions {
  bool window = false;
  int width = 540, height = 960;  // window size, or the headless surface
  bool fullscreen = false;
  bool mute = false;
  bool verbose = false;
  std::string content;  // empty: the content folder built with the program
  std::string dataDir;
  std::string lang;
  engine::DesktopAdOverrides ads;
  // Written into the data folder before anything reads it (a recorded session's start).
  std::vector<StartFile> startFiles;
};

struct PointerEvent {
  enum class Kind { Down, Move, Up } kind;
  engine::Vec2 canvas;
};

// One input as the game receives it: a window's events and a script's commands both become these,
// on one queue, so that a window run and a headless replay deliver them alike.
struct InputEvent {
  enum class Kind { Down, Move, Up, Key, Text } kind;
  engine::Vec2 canvas{};
  engine::Key key = engine::Key::Escape;
  std::string text;
};

// Told what the runtime delivers, frame by frame (the session recorder).
class InputObserver {
 public:
  virtual ~InputObserver() = default;
  // Frame `frame` (counted from 0 by this runtime) starts; nothing of it has run yet.
  virtual void FrameBegins(long long frame) {}
  // The app goes away (minimised, out of focus, behind an ad) before this frame, or comes back
  // after `secondsAway`.
  virtual void WentAway() {}
  virtual void CameBack(double secondsAway) {}
  // `event` is about to reach the game in this frame's input phase.
  virtual void Delivering(const InputEvent& event) {}
  // The screenshot key was pressed in this frame's input phase; the picture shows the last frame.
  virtual void ScreenshotTaken(const std::string& path) {}
};

class Runtime : private engine::PlatformListener {
 public:
  Runtime();
  ~Runtime() override;

  // Sets up platform services, the back end and audio. False with `error` (one line) on failure.
  bool Start(const RuntimeOptions& options, std::string& error);
  // Loads scene `index` now; on problems prints each to stderr and returns false.
  bool LoadScene(int index);

  // One frame of `dt` seconds. A window presents it only when `present` (a frame that catches up on
  // owed steps is laid out but not shown).
  void Frame(double dt, bool present = true);
  // Headless: whole frames of `step` until `seconds` have passed.
  void Advance(double seconds, double step);

  // Pointer events for the next frame's input phase (headless runs); a window feeds its own.
  // A frame delivers one press or release, or the moves queued up to the next one.
  void QueuePointer(PointerEvent event);
  // A key pressed in the next frame's input phase and released in the one after, which delivers
  // nothing else (headless runs).
  void QueueKey(engine::Key key) { inputQueue_.push_back({InputEvent::Kind::Key, {}, key, {}}); }
  // Text typed in the next frame's input phase; the frame after it delivers nothing (headless runs).
  void QueueText(std::string text) { inputQueue_.push_back({InputEvent::Kind::Text, {}, {}, std::move(text)}); }
  // Told of every input and frame from now on (null: nobody).
  void SetObserver(InputObserver* observer) { observer_ = observer; }

  // Draws the current state and saves it (headless renders only when asked).
  bool SaveScreenshot(const std::string& path, std::string& error);
  // A window's screenshot key saves the picture a headless run draws of the same frame instead of
  // the window's (the window's renderer differs in its last bits), so that a recorded session's
  // pictures can be compared with its replay's.
  void SetHeadlessScreenshots(bool headless) { headlessShots_ = headless; }

  // Ends the process state and starts again from disk at the launch scene.
  bool Relaunch();

  engine::Scene* scene() const;
  engine::EventSystem& events() { return *events_; }
  engine::RenderBackend& backend() { return *backend_; }
  bool quitRequested() const { return quit_; }
  bool window() const { return window_ != nullptr; }
  // A window whose last frames changed nothing on screen: the caller may sleep between frames.
  // `presented` tells whether the last frame was drawn and shown.
  bool idle() const { return framesUnchanged_ >= IDLE_AFTER_FRAMES; }
  bool presented() const { return framesUnchanged_ == 0; }
  static constexpr int IDLE_AFTER_FRAMES = 30;
  static constexpr double PREFETCH_SECONDS_PER_FRAME = 0.001;
  // True once a requested scene was refused (its problems were printed).
  bool sceneRefused() const { return sceneRefused_; }
  // Scenes started so far; a change tells that a scene arrived whose first frame has not run yet.
  uint64_t sceneLoads() const { return sceneLoads_; }

 private:
  // The window's events (a headless run has none).
  void OnPointerDown(engine::Vec2 canvas) override;
  void OnPointerMove(engine::Vec2 canvas) override;
  void OnPointerUp(engine::Vec2 canvas) override;
  void OnKeyDown(engine::Key key) override;
  void OnText(std::string_view text) override;
  void OnKeyUp(engine::Key key) override;
  void OnQuit() override;
  void OnMinimized(bool minimized) override;
  void OnFocus(bool focused) override;
  // Pauses or resumes the app when the reasons to be away (minimised, out of focus, a full-screen
  // ad) change; the time away is measured here for the logic that asks how long the player was gone.
  void FollowAway();
  // A window's wall clock, or a headless run's sum of steps.
  double AwayClock() const;
  // The input phase: a window's events join the queue, then the frame takes its share of it.
  void TakeInput();
  void DeliverQueued();
  void Deliver(const InputEvent& event);
  void DrawFrame(bool present);
  bool SaveHeadlessScreenshot(const std::string& path, std::string& error);
  void PerformSceneLoad();

  RuntimeOptions options_;
  std::unique_ptr<engine::RenderBackend> backend_;
  engine::WindowBackend* window_ = nullptr;  // the back end when it is a window
  std::unique_ptr<engine::EventPump> pump_;
  std::unique_ptr<engine::EventSystem> events_;
  engine::UiRenderer ui_;
  engine::DrawList list_;
  engine::DrawList shown_;  // the list a window showed last
  int framesUnchanged_ = 0;
  uint64_t prefetchedLoad_ = 0;  // the scene load whose pictures were queued to be made ahead
  engine::FrameLoop loop_;
  std::deque<InputEvent> inputQueue_;
  std::vector<engine::Key> keysHeld_;
  bool restFrame_ = false;  // the frame after a key or text delivers nothing
  bool presentFrame_ = true;
  long long framesRun_ = 0;
  InputObserver* observer_ = nullptr;
  bool headlessShots_ = false;
  std::unique_ptr<engine::RenderBackend> shotBackend_;  // the headless renderer of those pictures
  bool quit_ = false;
  bool sceneRefused_ = false;
  bool minimized_ = false;
  bool unfocused_ = false;
  bool away_ = false;
  double awaySince_ = 0;  // AwayClock when the app went away
  double stepClock_ = 0;
  uint64_t sceneLoads_ = 0;
};

}  // namespace app
