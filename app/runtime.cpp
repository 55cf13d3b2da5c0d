#include "app/runtime.h"

#include <SDL.h>

#include <cstdio>

#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "engine/core/process_state.h"
#include "engine/core/single_instance.h"
#include "engine/data/assets.h"
#include "engine/data/scene_manager.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/storage.h"
#include "engine/render/sdl_window_backend.h"
#include "engine/render/software_backend.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween_manager.h"
#include "engine/ui/sorting_layers.h"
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
  if (!options.lang.empty() && !Device::SetLanguageOverride(options.lang, error)) return false;

  if (options.window) {
    WindowOptions w;
    w.title = WINDOW_TITLE;
    w.width = options.width;
    w.height = options.height;
    w.fullscreen = options.fullscreen;
    auto backend = SdlWindowBackend::Create(w, error);
    if (!backend) return false;
    window_ = backend.get();
    backend_ = std::move(backend);
  } else {
    auto backend = SoftwareBackend::Create(options.width, options.height, error);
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
      .input = [this] { window_ ? PollWindowEvents() : DeliverQueuedPointer(); },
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
  return true;
}

void Runtime::PerformSceneLoad() {
  if (!SceneManager::HasPendingLoad()) return;
  int index = SceneManager::PendingBuildIndex();
  auto outcome = SceneManager::PerformPendingLoad();
  if (outcome.scene) return;
  // The current scene stays; the problems are the author's to fix, so they are all shown.
  sceneRefused_ = true;
  std::fprintf(stderr, "scene %d was refused:\n", index);
  for (auto& problem : outcome.problems) std::fprintf(stderr, "  %s\n", problem.c_str());
}

void Runtime::Frame(double dt) {
  // A minimised window is a paused app: real time does not count.
  loop_.Step(minimized_ ? 0 : dt);
}

void Runtime::Advance(double seconds, double step) {
  if (seconds <= 0) return;
  loop_.Advance(seconds, step);
}

void Runtime::DeliverQueuedPointer() {
  // One press or release per frame, as a finger would; moves in between go together.
  while (!pointerQueue_.empty()) {
    PointerEvent e = pointerQueue_.front();
    pointerQueue_.pop_front();
    switch (e.kind) {
      case PointerEvent::Kind::Down: events_->PointerDown(e.canvas); break;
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
  // Headless runs draw only for screenshots; building the list still runs the layout pass that
  // hit-testing depends on.
  if (!present) return;
  backend_->Render(list_);
  backend_->Present();
}

bool Runtime::SaveScreenshot(const std::string& path, std::string& error) {
  if (Scene* active = scene()) ui_.Build(*active, list_);
  backend_->Render(list_);
  return backend_->SaveScreenshot(path, error);
}

namespace {

Key ToKey(SDL_Keycode code, bool& known) {
  known = true;
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_RETURN: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_F11: return Key::F11;
    default: known = false; return Key::COUNT;
  }
}

}  // namespace

void Runtime::PollWindowEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: quit_ = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimized_ = true;
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) minimized_ = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches also arrive as fingers; their synthesised mouse twins would tap twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        {
          Vec2 p = window_->WindowToCanvas({float(e.button.x), float(e.button.y)});
          if (e.type == SDL_MOUSEBUTTONDOWN) {
            pointerDown_ = true;
            events_->PointerDown(p);
          } else if (pointerDown_) {
            pointerDown_ = false;
            events_->PointerUp(p);
          }
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && pointerDown_)
          events_->PointerMove(window_->WindowToCanvas({float(e.motion.x), float(e.motion.y)}));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        Vec2 size = window_->WindowSize();
        Vec2 p = window_->WindowToCanvas({e.tfinger.x * size.x, e.tfinger.y * size.y});
        if (e.type == SDL_FINGERDOWN) events_->PointerDown(p);
        else if (e.type == SDL_FINGERUP) events_->PointerUp(p);
        else events_->PointerMove(p);
        break;
      }
      case SDL_KEYDOWN: {
        if (e.key.repeat) break;
        bool known = false;
        Key key = ToKey(e.key.keysym.sym, known);
        if (known) Input::Press(key);
        if (e.key.keysym.sym == SDLK_F11) window_->ToggleFullscreen();
        if (e.key.keysym.sym == SDLK_F12) {
          std::string path = Storage::PathOf("screenshot-" + std::to_string(Time::frameCount) + ".png");
          std::string problem;
          if (SaveScreenshot(path, problem)) Log::Info("screenshot saved: " + path);
          else Log::Error(problem);
        }
        break;
      }
      case SDL_KEYUP: {
        bool known = false;
        Key key = ToKey(e.key.keysym.sym, known);
        if (known) Input::Release(key);
        break;
      }
      default: break;
    }
  }
}

void Runtime::ResetProcessState() {
  SceneManager::UnloadAll();
  RoutineScheduler::Main().Clear();
  TweenManager::Main().KillAll();
  SingleInstanceRegistry::ResetAll();
  ProcessState::ResetAll();
  Input::Reset();
  Prefs::Reload();
}

bool Runtime::Relaunch() {
  ResetProcessState();
  pointerQueue_.clear();
  events_ = std::make_unique<EventSystem>();
  return LoadScene(SceneNumber::TITLE);
}

}  // namespace app
