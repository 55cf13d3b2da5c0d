#include "app/runtime.h"

#include <cstdio>

#include "app/play_script.h"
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
#include "engine/render/redraw_request.h"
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
  if (!PlaceStartFiles(options.startFiles, error)) return false;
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
  Audio::OpenInBackground(options.mute || !options.window);
  // The project's drawing layers, back to front: the side menu draws above the game while shown.
  SortingLayers::Define({SortingLayers::DEFAULT, SideMenu::SHOWN_LAYER});
  events_ = std::make_unique<EventSystem>();

  loop_.SetHooks({
      .input = [this] { TakeInput(); },
      .render = [this] { DrawFrame(window_ != nullptr && presentFrame_); },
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

void Runtime::Frame(double dt, bool present) {
  presentFrame_ = present;
  if (observer_) observer_->FrameBegins(framesRun_);
  ++framesRun_;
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
    if (observer_) observer_->WentAway();
    AppPause::Pause();
  } else {
    const double seconds = AwayClock() - awaySince_;
    if (observer_) observer_->CameBack(seconds);
    AppPause::Resume(seconds);
  }
}

void Runtime::Advance(double seconds, double step) {
  if (seconds <= 0) return;
  loop_.Advance(seconds, step);
}

void Runtime::QueuePointer(PointerEvent event) {
  const auto kind = event.kind == PointerEvent::Kind::Down   ? InputEvent::Kind::Down
                    : event.kind == PointerEvent::Kind::Move ? InputEvent::Kind::Move
                                                             : InputEvent::Kind::Up;
  inputQueue_.push_back({kind, event.canvas, {}, {}});
}

void Runtime::TakeInput() {
  if (window_) pump_->Poll(*this);
  DeliverQueued();
}

void Runtime::DeliverQueued() {
  for (Key key : keysHeld_) Input::Release(key);
  keysHeld_.clear();
  // A frame takes one thing, as a finger or a script command gives it: one press or release, the
  // moves up to the next one, or a key or text followed by a frame of rest. A window's events of
  // one frame are spread over the next frames the same way, so that a recorded session replays
  // frame for frame.
  if (restFrame_) {
    restFrame_ = false;
    return;
  }
  if (inputQueue_.empty()) return;
  if (inputQueue_.front().kind == InputEvent::Kind::Move) {
    while (!inputQueue_.empty() && inputQueue_.front().kind == InputEvent::Kind::Move) {
      Deliver(inputQueue_.front());
      inputQueue_.pop_front();
    }
    return;
  }
  InputEvent e = std::move(inputQueue_.front());
  inputQueue_.pop_front();
  Deliver(e);
}

void Runtime::Deliver(const InputEvent& e) {
  if (observer_) observer_->Delivering(e);
  switch (e.kind) {
    case InputEvent::Kind::Down:
      if (!DesktopAdTakesTap(e.canvas)) events_->PointerDown(e.canvas);
      break;
    case InputEvent::Kind::Move: events_->PointerMove(e.canvas); break;
    case InputEvent::Kind::Up: events_->PointerUp(e.canvas); break;
    case InputEvent::Kind::Key:
      Input::Press(e.key);
      keysHeld_.push_back(e.key);
      restFrame_ = true;
      break;
    case InputEvent::Kind::Text:
      Input::Type(e.text);
      restFrame_ = true;
      break;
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
  // A window draws only what changed. The signal covers what the engine changes (tweens,
  // routines, particles, input); comparing the list with the one on screen covers what code sets
  // directly (a field, a shown object), so nothing visible is ever left undrawn.
  bool asked = Redraw::Take();
  if (!asked && list_.SameAs(shown_)) {
    ++framesUnchanged_;
    backend_->WhileIdle();
  } else {
    framesUnchanged_ = 0;
    backend_->Render(list_);
    backend_->Present();
    std::swap(list_, shown_);
  }
  // Once a scene's first frame is on screen, the pictures of everything it may show next are made
  // on worker threads, handed over a millisecond of this thread's time a frame.
  if (active && prefetchedLoad_ != sceneLoads_) {
    prefetchedLoad_ = sceneLoads_;
    ui_.QueuePrefetch(*active);
  } else {
    ui_.PrefetchSome(*backend_, PREFETCH_SECONDS_PER_FRAME);
  }
}

bool Runtime::SaveScreenshot(const std::string& path, std::string& error) {
  if (Scene* active = scene()) ui_.Build(*active, list_);
  DrawDesktopAds(list_, Text::Renderer());
  backend_->Render(list_);
  return backend_->SaveScreenshot(path, error);
}

// A window's events join the queue the frame's input phase delivers from; only what belongs to the
// program rather than the game (quit, fullscreen, the screenshot key) takes effect at once.
bool Runtime::SaveHeadlessScreenshot(const std::string& path, std::string& error) {
  if (!shotBackend_) {
    const RuntimeOptions headless;
    shotBackend_ = RenderBackend::CreateSoftware(headless.width, headless.height, error);
    if (!shotBackend_) return false;
  }
  const float windowScale = list_.pixelScale();
  list_.SetPixelScale(shotBackend_->PixelScale());
  if (Scene* active = scene()) ui_.Build(*active, list_);
  DrawDesktopAds(list_, Text::Renderer());
  shotBackend_->Render(list_);
  list_.SetPixelScale(windowScale);
  return shotBackend_->SaveScreenshot(path, error);
}

void Runtime::OnPointerDown(Vec2 canvas) { inputQueue_.push_back({InputEvent::Kind::Down, canvas, {}, {}}); }
void Runtime::OnPointerMove(Vec2 canvas) { inputQueue_.push_back({InputEvent::Kind::Move, canvas, {}, {}}); }
void Runtime::OnPointerUp(Vec2 canvas) { inputQueue_.push_back({InputEvent::Kind::Up, canvas, {}, {}}); }
void Runtime::OnQuit() { quit_ = true; }
// The pause follows at the start of the next frame, so that it falls between two frames, as a
// script's pause does.
void Runtime::OnMinimized(bool minimized) { minimized_ = minimized; }
void Runtime::OnFocus(bool focused) { unfocused_ = !focused; }
// A key stays held for one frame, as a script's key does; nothing in the game asks for longer.
void Runtime::OnKeyUp(Key) {}

void Runtime::OnText(std::string_view text) { QueueText(std::string(text)); }

void Runtime::OnKeyDown(Key key) {
  if (key == Key::F11) {
    window_->ToggleFullscreen();
    return;
  }
  if (key == Key::F12) {
    std::string path = Storage::PathOf("screenshot-" + std::to_string(Time::frameCount) + ".png");
    std::string problem;
    if (observer_) observer_->ScreenshotTaken(path);
    if (headlessShots_ ? SaveHeadlessScreenshot(path, problem) : SaveScreenshot(path, problem))
      Log::Info("screenshot saved: " + path);
    else Log::Error(problem);
    return;
  }
  // Keys the game never reads are not queued: each queued key takes two frames.
  if (ScriptKeyName(key)) QueueKey(key);
}

bool Runtime::Relaunch() {
  ResetProcess();
  inputQueue_.clear();
  keysHeld_.clear();
  restFrame_ = false;
  away_ = false;  // the process's pause went with it; the next frame pauses again if still away
  events_ = std::make_unique<EventSystem>();
  return LoadScene(SceneNumber::TITLE);
}

}  // namespace app
