// escape in a browser: the same runtime as `escape play`, driven by the browser's animation frames
// instead of a loop of its own, on the IndexedDB-backed save directory and the packed content.
// The page and its tests ask it a few questions through escape_web_probe and escape_web_point_of.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "app/game_probes.h"
#include "app/runtime.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scene.h"
#include "engine/platform/clock.h"
#include "engine/platform/platform_start.h"
#include "engine/platform/web/web_platform.h"
#include "engine/render/window_backend.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_system.h"
#include "game/shared/scene_numbers.h"

namespace {

// A frame longer than this is a stall (a tab in the background, a debugger): the game continues
// as if this much time had passed, as the desktop's window does.
constexpr double MAX_FRAME_STEP = 0.1;

app::Runtime* runtime = nullptr;
double lastFrame = 0;
bool firstFrameDrawn = false;
// What the frames cost (update, drawing, presenting), for the browser's benchmark figures.
double frameSeconds = 0;
long frameCount = 0;

void Frame() {
  double now = engine::MonotonicSeconds();
  double dt = now - lastFrame;
  lastFrame = now;
  runtime->Frame(dt > MAX_FRAME_STEP ? MAX_FRAME_STEP : dt);
  frameSeconds += engine::MonotonicSeconds() - now;
  ++frameCount;
  if (!firstFrameDrawn) {
    firstFrameDrawn = true;
    EM_ASM({
      Module["escapeFirstFrame"] = performance.now();
      document.body.setAttribute("data-state", "running");
    });
  }
}

std::string answer;  // what the last probe returned, alive until the next one

}  // namespace

extern "C" {

// "save": the save state; "view": the shown view; "scene": the active scene's name;
// "item NAME": "yes" or "no"; "busy": "yes" while the panel is up or a fade runs; "frames": the
// mean cost of the frames since the last "frames" in milliseconds, and their number; "audio": the
// mixer's name, the voices playing and the clips still waiting to be rendered.
EMSCRIPTEN_KEEPALIVE const char* escape_web_probe(const char* question) {
  std::string q = question ? question : "";
  answer.clear();
  if (q == "save") answer = engine::WebPlatform::SaveState();
  else if (q == "view") answer = app::GameProbes::CurrentView().value_or("");
  else if (q == "scene") answer = runtime && runtime->scene() ? runtime->scene()->name() : "";
  else if (q == "busy") answer = app::GameProbes::Busy() || app::GameProbes::SceneChangePending() ? "yes" : "no";
  else if (q == "audio") {
    engine::AudioMixer& mixer = engine::Audio::Mixer();
    answer = std::string(mixer.Name()) + " " + std::to_string(mixer.PlayingCount()) + " " +
             std::to_string(engine::AudioClip::QueuedSyntheses());
  } else if (q == "frames") {
    answer = std::to_string(frameCount ? frameSeconds * 1000 / frameCount : 0) + " " + std::to_string(frameCount);
    frameSeconds = 0;
    frameCount = 0;
  } else if (q.rfind("item ", 0) == 0) {
    auto has = app::GameProbes::HasItem(q.substr(5));
    answer = has ? (*has ? "yes" : "no") : "";
  }
  return answer.c_str();
}

// The centre of the object at `path`, in the page's CSS pixels: "x y", or "" when it is not shown.
EMSCRIPTEN_KEEPALIVE const char* escape_web_point_of(const char* path) {
  answer.clear();
  engine::Scene* scene = runtime ? runtime->scene() : nullptr;
  engine::GameObject* object = scene && path ? scene->Find(path) : nullptr;
  auto* window = runtime ? dynamic_cast<engine::WindowBackend*>(&runtime->backend()) : nullptr;
  if (!object || !object->activeInHierarchy() || !window) return answer.c_str();
  engine::LayoutSystem::Run(*scene);
  const engine::Letterbox& box = window->letterbox();
  engine::Vec2 screen = box.CanvasToScreen(engine::EventSystem::CenterOf(*object));
  engine::Vec2 size = window->WindowSize();
  float x = box.outputWidth > 0 ? screen.x * size.x / box.outputWidth : screen.x;
  float y = box.outputHeight > 0 ? screen.y * size.y / box.outputHeight : screen.y;
  answer = std::to_string(x) + " " + std::to_string(y);
  return answer.c_str();
}

}  // extern "C"

int main() {
  engine::PlatformStart::Init();
  engine::WebPlatform::Install();
  static app::Runtime instance;
  runtime = &instance;
  app::RuntimeOptions options;
  options.window = true;
  engine::Vec2 viewport = engine::WebPlatform::ViewportSize();
  options.width = viewport.x > 0 ? int(viewport.x) : 540;
  options.height = viewport.y > 0 ? int(viewport.y) : 960;
  options.content = engine::WebPlatform::CONTENT_DIR;
  options.dataDir = engine::WebPlatform::DATA_DIR;
  options.mute = engine::WebPlatform::QueryParameter("mute") == "1";
  std::string error;
  if (!instance.Start(options, error)) {
    std::fprintf(stderr, "escape: %s\n", error.c_str());
    return 2;
  }
  if (!instance.LoadScene(SceneNumber::TITLE)) return 1;
  lastFrame = engine::MonotonicSeconds();
  // 0 frames per second: the browser's animation frame paces the loop.
  emscripten_set_main_loop(Frame, 0, 1);
  return 0;
}
