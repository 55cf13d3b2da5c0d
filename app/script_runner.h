// ScriptRunner: plays a parsed play script on a Runtime, headless and on a fixed step. The first
// failed expectation ends the run with its line.
#pragma once

#include <string>
#include <vector>

#include "app/play_script.h"
#include "app/runtime.h"

namespace app {

class ScriptRunner {
 public:
  ScriptRunner(Runtime& runtime, double step, std::string shotsDir, std::string scriptName)
      : runtime_(runtime), step_(step), shotsDir_(std::move(shotsDir)), scriptName_(std::move(scriptName)) {}

  // True when every command passed; otherwise `failure` is "FILE:LINE: COMMAND: why".
  bool Run(const std::vector<ScriptCommand>& commands, std::string& failure);

  // The longest an `idle` waits before it fails.
  static constexpr double IDLE_LIMIT = 30;

 private:
  bool Execute(const ScriptCommand& command, std::string& why);
  // A press, held for `hold` frames, then the release.
  bool Tap(engine::Vec2 point, long long hold);
  // Queues the points of `numbers` as pointer events of `kind` and runs the frame that takes them.
  void Pointer(PointerEvent::Kind kind, const std::vector<double>& numbers);
  void LayOut();
  bool ResolvePoint(const std::string& path, engine::Vec2& point, std::string& why);
  void Frames(long long count);
  bool Idle(std::string& why);

  Runtime& runtime_;
  double step_;
  std::string shotsDir_;
  std::string scriptName_;
};

}  // namespace app
