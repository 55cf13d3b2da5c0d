// play, run and shot: the commands that start the game.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "app/commands.h"
#include "app/live_reload.h"
#include "app/runtime.h"
#include "app/script_runner.h"
#include "app/session_recorder.h"
#include "app/start_data.h"
#include "app/step_pacer.h"
#include "engine/data/assets.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/log.h"
#include "game/shared/scene_numbers.h"

namespace app {

namespace {

// How late an idle game may notice a timer (a routine waiting seconds) that shows something.
constexpr double IDLE_WAKE_SECONDS = 0.05;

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

bool StartRuntime(Runtime& runtime, const CommandLine& cl, bool window, int& exitCode,
                  std::vector<StartFile> startFiles = {}) {
  // A headless run is a test or a screenshot: a link it follows is logged, never opened.
  if (!window)
    engine::Device::SetOpener([](const std::string& url) {
      engine::Log::Info("open " + url);
      return true;
    });
  std::string error;
  RuntimeOptions options = OptionsOf(cl, window);
  options.startFiles = std::move(startFiles);
  if (!runtime.Start(options, error)) {
    std::fprintf(stderr, "escape: %s\n", error.c_str());
    exitCode = 2;
    return false;
  }
  return true;
}

// The play loop: the game runs on the fixed step, paced by the clock. Every step the clock owes
// runs, in order, however late it is: a slow frame is followed by the steps it owes, laid out but
// only the last one drawn. So a session sees the same frames as a headless replay of it does.
void PlayLoop(Runtime& runtime, const CommandLine& cl, LiveReload* reload) {
  StepPacer pacer(cl.step, engine::MonotonicSeconds());
  int shown = 0;
  while (!runtime.quitRequested() && !(cl.quitAfter > 0 && shown >= cl.quitAfter)) {
    const long long owed = pacer.Owed(engine::MonotonicSeconds());
    for (long long i = 0; i < owed && !runtime.quitRequested(); ++i) {
      runtime.Frame(cl.step, i == owed - 1);
      pacer.Ran(1);
    }
    if (reload) reload->Poll(engine::MonotonicSeconds());
    if (owed > 0 && runtime.presented() && ++shown == 1 && cl.quitAfter > 0) {
      // What start-up measurements wait for: the moment the first frame is on screen.
      std::printf("first frame shown\n");
      std::fflush(stdout);
    }
    // An idle game (nothing on screen changed for a while) wakes at the low rate its timers need,
    // or at an event, and then runs the steps owed since at once; otherwise the next step is
    // waited for.
    if (runtime.idle() && !runtime.presented()) {
      const double left = pacer.NextDue() + IDLE_WAKE_SECONDS - engine::MonotonicSeconds();
      if (left > 0) engine::EventPump::WaitForEvent(left);
    }
    const double left = pacer.NextDue() - engine::MonotonicSeconds();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
  }
}

// The recording's header: how the session was played and the data it started from. The `args`
// line is what a replay passes to escape run.
std::string RecordingHeader(const CommandLine& cl) {
  std::string lang;
  switch (engine::Device::Language()) {
    case engine::SystemLanguage::English: lang = "en"; break;
    case engine::SystemLanguage::Japanese: lang = "ja"; break;
    case engine::SystemLanguage::Korean: lang = "ko"; break;
    case engine::SystemLanguage::Chinese: lang = "zh"; break;
    case engine::SystemLanguage::ChineseSimplified: lang = "zh-Hans"; break;
    case engine::SystemLanguage::ChineseTraditional: lang = "zh-Hant"; break;
    case engine::SystemLanguage::Other: break;
  }
  char step[40];
  std::snprintf(step, sizeof step, "%.17g", cl.step);
  std::string args = "--step " + std::string(step) + (lang.empty() ? "" : " --lang " + lang);
  if (!cl.content.empty()) args += " --content " + cl.content;
  std::string text = "# A session of escape play, recorded; replay it with\n#   escape run --script FILE " + args +
                     " --data-dir EMPTY_FOLDER\n";
  text += "# window " + std::to_string(cl.width) + "x" + std::to_string(cl.height) + ", language " +
          (lang.empty() ? std::string("from the locale") : lang) + ", " + (cl.mute ? "muted" : "with audio") + "\n";
  text += "# args: " + args + "\n";
  text += StartDataHeader(ReadStartFiles());
  return text;
}

}  // namespace

int PlayCommand(const CommandLine& cl) {
  Runtime runtime;
  int code = 0;
  if (!StartRuntime(runtime, cl, true, code)) return code;
  RecordingFile file;
  std::unique_ptr<SessionRecorder> recorder;
  if (!cl.record.empty()) {
    std::string error;
    if (!file.Open(cl.record, error)) {
      std::fprintf(stderr, "escape: %s\n", error.c_str());
      return 2;
    }
    recorder =
        std::make_unique<SessionRecorder>(runtime, cl.step, [&file](const std::string& text) { file.Write(text); });
    recorder->WriteRaw(RecordingHeader(cl));
    runtime.SetObserver(recorder.get());
    runtime.SetHeadlessScreenshots(true);
  }
  if (!runtime.LoadScene(cl.scene)) return 1;
  std::unique_ptr<LiveReload> reload;
  if (cl.watch) {
    reload = std::make_unique<LiveReload>(runtime, engine::Assets::ContentRoot());
    std::printf("watch: reloading the scene when %s changes\n", engine::Assets::ContentRoot().c_str());
    std::fflush(stdout);
  }
  PlayLoop(runtime, cl, reload.get());
  if (recorder) {
    recorder->Finish();
    runtime.SetObserver(nullptr);
    std::printf("recorded %s\n", cl.record.c_str());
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
  std::vector<StartFile> startFiles;
  if (!ParseStartData(source.str(), cl.script, startFiles, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  Runtime runtime;
  int code = 0;
  if (!StartRuntime(runtime, cl, false, code, std::move(startFiles))) return code;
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
