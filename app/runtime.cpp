#include "app/runtime.h"

#include <cstdio>

#include "engine/audio/audio.h"
#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/data/assets.h"
#include "engine/data/scene_manager.h"
#include "engine/platform/app_pause.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/storage.h"
#include "engine/render/render_backend.h"
#include "engine/render/window_backend.h"
#include "engine/services/desktop_ad_networks.h"
#include "engine/services/desktop_ad_overlay.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween_manager.h"
#include "engine/ui/sorting_layers.h"
#include "engine/ui/text.h"
#include "game/shared/scene_numbers.h"
#include "game/shell/side_menu.h"

namespace app {

using namespace engine;

namespace {
constexpr const char* WINDOW_TITLE = "Beach House";
}  // namespace

Runtime::Runtime() = default;

Runtime::~Runtime() {
  SceneManager::UnloadAll();
  RoutineScheduler::Main().Clear();
  TweenManager::Main().KillAll();
  events_.reset();
  Audio::Close();
}

bool Runtime::Start(const RuntimeOptions& options, std::string& error) {
  options_ = options;
  Log::SetVerbose(options.verbose);
  Assets::SetContentRoot(options.content.empty() ? std::string(ESCAPE_SOURCE_DIR) + "/content" : options.content);
  if (!options.dataDir.empty()) Storage::SetDataDir(options.dataDir);
  if (auto made = Storage::EnsureDataDir(); !made.ok) {
    error = made.error;
    return false;
  }
  Prefs::Reload();
  DesktopAdOverrides::Set(options.ads);
  if (!options.lang.empty() && !Device::SetLanguageOverride(options.lang, error)) return false;

  if (options.window) {
    WindowOptions w;
    w.title = WINDOW_TITLE;
    w.width = options.width;
    w.height = options.height;
    w.fullscreen = options.fullscreen;
    auto backend = WindowBackend::Create(w, error);
    if (!backend) return false;
    window_ = backend.get();
    backend_ = std::move(backend);
    pump_ = std::make_unique<EventPump>([this] { return WindowMapping{window_->WindowSize(), window_->letterbox()}; });
  } else {
    auto backend = RenderBackend::CreateSoftware(options.width, options.height, error);
    if (!backend) return false;
    backend_ = std::move(backend);
  }
  Device::SetCaptureFunction([this](const std::string& path) {
    std::string problem;
    bool saved = SaveScreenshot(path, problem);
    if (!saved) Log::Error(problem);
    return saved;
  });
  Audio::Open(options.mute || !options.window);
  // The project's drawing layers, back to front: the side menu draws above the game while shown.
  SortingLayers::Define({SortingLayers::DEFAULT, SideMenu::SHOWN_LAYER});
  events_ = std::make_unique<EventSystem>();

  loop_.SetHooks({
      .input = [this] { window_ ? pump_->Poll(*this) : DeliverQueued(); },
      .render = [this] { DrawFrame(window_ != nullptr); },
      .audio = [](float dt) { Audio::Advance(dt); },
      .sceneLoad = [this] { PerformSceneLoad(); },
  });
  return true;
}

Scene* Runtime::scene() const { return SceneManager::GetActiveScene(); }

bool Runtime::LoadScene(int index) {
  auto outcome = SceneManager::LoadSceneNow(index);
  for (auto& problem : outcome.problems) std::fprintf(stderr, "%s\n", problem.c_str());
  if (!outcome.scene) {
    sceneRefused_ = true;
    if (outcome.problems.empty()) std::fprintf(stderr, "scene %d could not be loaded\n", index);
    return false;
  }
  ++sceneLoads_;
  return true;
}

void Runtime::PerformSceneLoad() {
  if (!SceneManager::HasPendingLoad()) return;
  int index = SceneManager::PendingBuildIndex();
  auto outcome = SceneManager::PerformPendingLoad();
  if (outcome.scene) {
    ++sceneLoads_;
    return;
  }
  // The current scene stays; the problems are the author's to fix, so they are all shown.
  sceneRefused_ = true;
  std::fprintf(stderr, "scene %d was refused:\n", index);
  for (auto& problem : outcome.problems) std::fprintf(stderr, "  %s\n", problem.c_str());
}

void Runtime::Frame(double dt) {
  stepClock_ += dt;
  // The desktop ad's countdown runs on real time while the game it covers stands still.
  DesktopAds().Advance(minimized_ || unfocused_ ? 0 : dt);
  FollowAway();
  // A paused app counts no game time: not while minimised, not behind a full-screen ad.
  loop_.Step(AppPause::paused() ? 0 : dt);
}

double Runtime::AwayClock() const { return window_ ? MonotonicSeconds() : stepClock_; }

void Runtime::FollowAway() {
  // One pause for every reason at once: a window minimised while an ad is up comes back only when
  // both are over.
  const bool away = minimized_ || unfocused_ || DesktopAds().TakesAppAway();
  if (away == away_) return;
  away_ = away;
  if (away) {
    awaySince_ = AwayClock();
    AppPause::Pause();
  } else {
    AppPause::Resume(AwayClock() - awaySince_);
  }
}

void Runtime::Advance(double seconds, double step) {
  if (seconds <= 0) return;
  loop_.Advance(seconds, step);
}

void Runtime::DeliverQueued() {
  for (Key key : keysHeld_) Input::Release(key);
  keysHeld_.clear();
  if (!keyQueue_.empty()) {
    Input::Press(keyQueue_.front());
    keysHeld_.push_back(keyQueue_.front());
    keyQueue_.pop_front();
  }
  if (!textQueue_.empty()) {
    Input::Type(textQueue_.front());
    textQueue_.pop_front();
  }
  // One press or release per frame, as a finger would; moves in between go together.
  while (!pointerQueue_.empty()) {
    PointerEvent e = pointerQueue_.front();
    pointerQueue_.pop_front();
    switch (e.kind) {
      case PointerEvent::Kind::Down: OnPointerDown(e.canvas); break;
      case PointerEvent::Kind::Move: events_->PointerMove(e.canvas); break;
      case PointerEvent::Kind::Up: events_->PointerUp(e.canvas); break;
    }
    if (e.kind != PointerEvent::Kind::Move) break;
  }
}

void Runtime::DrawFrame(bool present) {
  Scene* active = scene();
  list_.SetPixelScale(backend_->PixelScale());
  if (active) ui_.Build(*active, list_);
  else list_.Clear();
  DrawDesktopAds(list_, Text::Renderer());
  // Headless runs draw only for screenshots; building the list still runs the layout pass that
  // hit-testing depends on.
  if (!present) return;
  backend_->Render(list_);
  backend_->Present();
}

bool Runtime::SaveScreenshot(const std::string& path, std::string& error) {
  if (Scene* active = scene()) ui_.Build(*active, list_);
  DrawDesktopAds(list_, Text::Renderer());
  backend_->Render(list_);
  return backend_->SaveScreenshot(path, error);
}

void Runtime::OnPointerDown(Vec2 canvas) {
  if (DesktopAdTakesTap(canvas)) return;
  events_->PointerDown(canvas);
}
void Runtime::OnPointerMove(Vec2 canvas) { events_->PointerMove(canvas); }
void Runtime::OnPointerUp(Vec2 canvas) { events_->PointerUp(canvas); }
void Runtime::OnQuit() { quit_ = true; }
void Runtime::OnMinimized(bool minimized) {
  minimized_ = minimized;
  FollowAway();
}
void Runtime::OnFocus(bool focused) {
  unfocused_ = !focused;
  FollowAway();
}
void Runtime::OnKeyUp(Key key) { Input::Release(key); }

void Runtime::OnText(std::string_view text) { Input::Type(text); }

void Runtime::OnKeyDown(Key key) {
  Input::Press(key);
  if (key == Key::F11) window_->ToggleFullscreen();
  if (key == Key::F12) {
    std::string path = Storage::PathOf("screenshot-" + std::to_string(Time::frameCount) + ".png");
    std::string problem;
    if (SaveScreenshot(path, problem)) Log::Info("screenshot saved: " + path);
    else Log::Error(problem);
  }
}

bool Runtime::Relaunch() {
  ResetProcess();
  pointerQueue_.clear();
  keyQueue_.clear();
  textQueue_.clear();
  keysHeld_.clear();
  away_ = false;  // the process's pause went with it; the next frame pauses again if still away
  events_ = std::make_unique<EventSystem>();
  return LoadScene(SceneNumber::TITLE);
}

}  // namespace app
