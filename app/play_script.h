// Play scripts: the headless player's instructions, one command a line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScriptCommand {
  enum class Kind { Tap, TapXY, Drag, Wait, Idle, ExpectFlag, ExpectScene, ExpectView, ExpectItem, ExpectLog, Shot, Relaunch };
  Kind kind;
  std::vector<std::string> args;  // paths, names, numbers as written; the log text unquoted
  int line = 0;
  std::string text;  // the line as written, for failure messages
};

// Parses a whole script; on the first malformed line returns nothing and sets `error`
// ("FILE:LINE: what is wrong").
std::optional<std::vector<ScriptCommand>> ParsePlayScript(const std::string& source, const std::string& fileName,
                                                          std::string& error);

}  // namespace app
