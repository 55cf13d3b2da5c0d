// play, run and shot: the commands that start the game.

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/commands.h"
#include "app/runtime.h"
#include "app/script_runner.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "game/shared/scene_numbers.h"

namespace app {

namespace {

// A window frame longer than this is a stall (a dragged window, a debugger); the game continues as
// if this much time had passed.
constexpr double MAX_WINDOW_STEP = 0.1;

RuntimeOptions OptionsOf(const CommandLine& cl, bool window) {
  RuntimeOptions o;
  o.window = window;
  if (window) {
    o.width = cl.width;
    o.height = cl.height;
  }
  o.fullscreen = cl.fullscreen;
  o.mute = cl.mute;
  o.verbose = cl.verbose;
  o.content = cl.content;
  o.dataDir = cl.dataDir;
  o.lang = cl.lang;
  o.ads = cl.ads;
  return o;
}

bool StartRuntime(Runtime& runtime, const CommandLine& cl, bool window, int& exitCode) {
  // A headless run is a test or a screenshot: a link it follows is logged, never opened.
  if (!window)
    engine::Device::SetOpener([](const std::string& url) {
      engine::Log::Info("open " + url);
      return true;
    });
  std::string error;
  if (!runtime.Start(OptionsOf(cl, window), error)) {
    std::fprintf(stderr, "escape: %s\n", error.c_str());
    exitCode = 2;
    return false;
  }
  return true;
}

}  // namespace

int PlayCommand(const CommandLine& cl) {
  Runtime runtime;
  int code = 0;
  if (!StartRuntime(runtime, cl, true, code)) return code;
  if (!runtime.LoadScene(SceneNumber::TITLE)) return 1;
  double last = engine::MonotonicSeconds();
  while (!runtime.quitRequested()) {
    double now = engine::MonotonicSeconds();
    double dt = now - last;
    last = now;
    runtime.Frame(dt > MAX_WINDOW_STEP ? MAX_WINDOW_STEP : dt);
  }
  return 0;
}

int RunCommand(const CommandLine& cl) {
  std::ifstream in(cl.script, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "escape: cannot read the script %s\n", cl.script.c_str());
    return 2;
  }
  std::stringstream source;
  source << in.rdbuf();
  std::string error;
  auto commands = ParsePlayScript(source.str(), cl.script, error);
  if (!commands) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  Runtime runtime;
  int code = 0;
  if (!StartRuntime(runtime, cl, false, code)) return code;
  if (!runtime.LoadScene(SceneNumber::TITLE)) return 1;
  ScriptRunner runner(runtime, cl.step, cl.shotsDir, cl.script);
  std::string failure;
  if (!runner.Run(*commands, failure)) {
    std::fprintf(stderr, "FAILED %s\n", failure.c_str());
    return 1;
  }
  std::printf("passed %s (%zu commands)\n", cl.script.c_str(), commands->size());
  return 0;
}

int ShotCommand(const CommandLine& cl) {
  Runtime runtime;
  int code = 0;
  if (!StartRuntime(runtime, cl, false, code)) return code;
  if (!runtime.LoadScene(cl.scene)) return 1;
  runtime.Frame(cl.step);  // the scene's first frame always runs
  runtime.Advance(cl.after, cl.step);
  std::string error;
  if (!runtime.SaveScreenshot(cl.out, error)) {
    std::fprintf(stderr, "escape: %s\n", error.c_str());
    return 1;
  }
  std::printf("saved %s\n", cl.out.c_str());
  return 0;
}

}  // namespace app
