// Runtime: the engine put together for one run of the program: platform settings, the render back
// end (a window, or a surface in memory), audio, the pointer, and the frame loop over the active
// scene. The commands (play, run, shot) drive it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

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
};

struct PointerEvent {
  enum class Kind { Down, Move, Up } kind;
  engine::Vec2 canvas;
};

class Runtime : private engine::PlatformListener {
 public:
  Runtime();
  ~Runtime() override;

  // Sets up platform services, the back end and audio. False with `error` (one line) on failure.
  bool Start(const RuntimeOptions& options, std::string& error);
  // Loads scene `index` now; on problems prints each to stderr and returns false.
  bool LoadScene(int index);

  // One frame of `dt` seconds.
  void Frame(double dt);
  // Headless: whole frames of `step` until `seconds` have passed.
  void Advance(double seconds, double step);

  // Pointer events for the next frame's input phase (headless runs); a window feeds its own.
  void QueuePointer(PointerEvent event) { pointerQueue_.push_back(event); }
  // A key pressed in the next frame's input phase and released in the one after (headless runs).
  void QueueKey(engine::Key key) { keyQueue_.push_back(key); }
  // Text typed in the next frame's input phase (headless runs).
  void QueueText(std::string text) { textQueue_.push_back(std::move(text)); }

  // Draws the current state and saves it (headless renders only when asked).
  bool SaveScreenshot(const std::string& path, std::string& error);

  // Ends the process state and starts again from disk at the launch scene.
  bool Relaunch();

  engine::Scene* scene() const;
  engine::EventSystem& events() { return *events_; }
  engine::RenderBackend& backend() { return *backend_; }
  bool quitRequested() const { return quit_; }
  bool window() const { return window_ != nullptr; }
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
  void DeliverQueued();
  void DrawFrame(bool present);
  void PerformSceneLoad();

  RuntimeOptions options_;
  std::unique_ptr<engine::RenderBackend> backend_;
  engine::WindowBackend* window_ = nullptr;  // the back end when it is a window
  std::unique_ptr<engine::EventPump> pump_;
  std::unique_ptr<engine::EventSystem> events_;
  engine::UiRenderer ui_;
  engine::DrawList list_;
  engine::FrameLoop loop_;
  std::deque<PointerEvent> pointerQueue_;
  std::deque<engine::Key> keyQueue_;
  std::deque<std::string> textQueue_;
  std::vector<engine::Key> keysHeld_;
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
