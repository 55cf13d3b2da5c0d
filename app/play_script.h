// Play scripts: the headless player's instructions, one command a line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/input.h"

namespace app {

struct ScriptCommand {
  enum class Kind {
    Tap,
    TapXY,
    Down,
    Move,
    Up,
    Drag,
    Key,
    Type,
    Wait,
    Idle,
    ExpectFlag,
    ExpectScene,
    ExpectView,
    ExpectItem,
    ExpectLog,
    ExpectShown,
    ExpectHidden,
    Shot,
    Relaunch,
    Pause,
    Resume,
    AdClose,
    ExpectAd
  };
  Kind kind;
  std::vector<std::string> args;  // paths, names, numbers as written; the log text unquoted
  // The numeric arguments, checked at parse time: tap's frames held; tapxy's X, Y and frames held;
  // the points of down, move and up; wait's seconds, the flag or scene number of an expectation,
  // resume's seconds away.
  std::vector<double> numbers;
  int line = 0;
  std::string text;  // the line as written, for failure messages
};

// The longest single `wait`; a longer one is a mistake in the script, not a wish to skip ahead.
constexpr double MAX_WAIT_SECONDS = 600;
// tapxy takes canvas units; anything this far out is a typo rather than a deliberate miss.
constexpr double MAX_TAP_COORDINATE = 100000;
// The longest a tap is held (`tap PATH hold F`): ten minutes of frames at 60 a second.
constexpr double MAX_HOLD_FRAMES = 36000;

// The keys a script can press by name (`key escape`); false for any other word.
bool ScriptKey(const std::string& name, engine::Key& key);
// The name a script gives `key`; null for keys the game does not read (they are not played).
const char* ScriptKeyName(engine::Key key);

// A screenshot name becomes NAME.png inside the shots folder: a plain file name, never a path.
bool IsPlainFileName(const std::string& name);

// Parses a whole script; on the first malformed line returns nothing and sets `error`
// ("FILE:LINE: what is wrong").
std::optional<std::vector<ScriptCommand>> ParsePlayScript(const std::string& source, const std::string& fileName,
                                                          std::string& error);

}  // namespace app
