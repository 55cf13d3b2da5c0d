/*
 * Turns the text of a play script into a list of commands, one line at a time. Each line loses its
 * comment, is split into words by SplitWords, and is then matched by its verb and its count of
 * arguments. Numbers are converted and range-checked here, so a bad line is refused before any
 * command is returned. The first bad line ends the parse with the file name, line number and text
 * in error. The key table serves both directions, from word to key and back.
 */
#include "app/play_script.h"

#include <limits>
#include <sstream>

#include "app/command_line.h"
#include "game/shared/flag.h"

namespace app {

namespace {

// Splits on spaces; a double-quoted run is one word (with \" and \\ escapes).
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string word;
    // A quote opens a quoted word only at the start of a word; further in, it is an ordinary
    // character.
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        // A backslash passes the next character through as it is, so an escaped quote does not
        // close the word.
        if (c == '\\' && i < line.size()) word += line[i++];
        else if (c == '"') {
          closed = true;
          break;
        } else word += c;
      }
      if (!closed) {
        error = "unclosed quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    // Empty quotes still make a word, so type "" has its one argument.
    words.push_back(word);
  }
  return true;
}

}  // namespace

// Refuses ".." anywhere in the name, so "a..b" fails as well as a path that climbs out of the
// folder.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

namespace {
constexpr std::pair<const char*, engine::Key> KEY_NAMES[] = {
    {"escape", engine::Key::Escape}, {"backspace", engine::Key::Backspace}, {"left", engine::Key::Left},
    {"right", engine::Key::Right},   {"enter", engine::Key::Enter},         {"f1", engine::Key::F1}};
}  // namespace

// Returns nullptr for a key that has no word in the table, so the caller must test the result.
const char* ScriptKeyName(engine::Key key) {
  for (const auto& [word, value] : KEY_NAMES)
    if (value == key) return word;
  return nullptr;
}

// key is left untouched when the name is unknown.
bool ScriptKey(const std::string& name, engine::Key& key) {
  for (const auto& [word, value] : KEY_NAMES)
    if (name == word) {
      key = value;
      return true;
    }
  return false;
}

std::optional<std::vector<ScriptCommand>> ParsePlayScript(const std::string& source, const std::string& fileName,
                                                          std::string& error) {
  using Kind = ScriptCommand::Kind;
  std::vector<ScriptCommand> commands;
  std::istringstream in(source);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    // getline cuts at the newline only, so a file with Windows line ends leaves a carriage return
    // that would stick to the last word.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line = raw;
    // A # cuts the line only when no quote comes before it, so that a # inside quoted text
    // survives.
    if (size_t hash = line.find('#'); hash != std::string::npos && line.find('"') > hash) line = line.substr(0, hash);
    std::vector<std::string> w;
    std::string problem;
    auto fail = [&](const std::string& what) {
      error = fileName + ":" + std::to_string(lineNumber) + ": " + what + ": " + raw;
      return std::nullopt;
    };
    if (!SplitWords(line, w, problem)) return fail(problem);
    if (w.empty()) continue;
    // Idle is only a placeholder: a branch that accepts a line must set kind, or the line would
    // run as idle. The line number and raw text stay with the command.
    ScriptCommand cmd{Kind::Idle, {}, {}, lineNumber, raw};
    const std::string& verb = w[0];
    size_t n = w.size() - 1;
    // A number argument: finite, within [lo, hi], and whole when `whole` ("1.9" is no flag number).
    auto number = [&](const std::string& word, double lo, double hi, bool whole, double& out) {
      int integer = 0;
      if (whole) {
        if (!ParseInt(word, integer)) return false;
        out = integer;
      } else if (!ParseNumber(word, out)) {
        return false;
      }
      return out >= lo && out <= hi;
    };
    double a = 0;
    // "hold F" after a tap's target: the release comes F frames after the press (default 1).
    double hold = 1;
    // Index of the last target word: "tap PATH" has one, "tapxy X Y" two. In "tapxy 10 20 hold 3"
    // the word hold is therefore expected at index 3.
    const size_t target = verb == "tap" ? 1 : 2;
    if ((verb == "tap" || verb == "tapxy") && n == target + 2 && w[target + 1] == "hold") {
      if (!number(w[target + 2], 1, MAX_HOLD_FRAMES, true, hold))
        return fail("hold takes whole frames from 1 to " + std::to_string(int(MAX_HOLD_FRAMES)));
      // With the hold words cut off, the line looks like a plain tap to the branches below.
      // Shrinking keeps the first word in place, so the verb reference stays valid.
      w.resize(target + 1);
      n = target;
    }
    // Canvas coordinates, in pairs from word `from` on.
    auto points = [&](size_t from) {
      for (size_t i = from; i < w.size(); ++i) {
        if (!number(w[i], -MAX_TAP_COORDINATE, MAX_TAP_COORDINATE, false, a)) return false;
        cmd.numbers.push_back(a);
      }
      return true;
    };
    const std::string coordinates =
        "canvas coordinates (finite numbers within +-" + std::to_string(int(MAX_TAP_COORDINATE)) + ")";
    if (verb == "tap" && n == 1) {
      cmd.kind = Kind::Tap;
      cmd.numbers = {hold};
    } else if (verb == "tapxy" && n == 2) {
      if (!points(1)) return fail("tapxy takes two " + coordinates);
      cmd.kind = Kind::TapXY;
      // The hold follows the coordinates, so "tapxy 10 20 hold 3" stores 10, 20, 3 and a line
      // without hold stores 10, 20, 1.
      cmd.numbers.push_back(hold);
    } else if ((verb == "down" || verb == "up") && n == 2) {
      if (!points(1)) return fail(verb + " takes two " + coordinates);
      cmd.kind = verb == "down" ? Kind::Down : Kind::Up;
    } else if (verb == "move" && n >= 2 && n % 2 == 0) {
      if (!points(1)) return fail("move takes pairs of " + coordinates);
      cmd.kind = Kind::Move;
    } else if (verb == "drag" && n >= 2) cmd.kind = Kind::Drag;
    else if (verb == "key" && n == 1) {
      engine::Key key;
      if (!ScriptKey(w[1], key)) return fail("key takes escape, backspace, left, right, enter or f1");
      cmd.kind = Kind::Key;
    } else if (verb == "type" && n == 1) {
      cmd.kind = Kind::Type;
    } else if (verb == "wait" && n == 1) {
      if (!number(w[1], 0, MAX_WAIT_SECONDS, false, a))
        return fail("wait takes seconds from 0 to " + std::to_string(int(MAX_WAIT_SECONDS)));
      cmd.kind = Kind::Wait;
      cmd.numbers = {a};
    } else if (verb == "idle" && n == 0) cmd.kind = Kind::Idle;
    else if (verb == "shot" && n == 1) {
      if (!IsPlainFileName(w[1])) return fail("shot takes a plain file name (no '/', no '..', not empty)");
      cmd.kind = Kind::Shot;
    } else if (verb == "relaunch" && n == 0) cmd.kind = Kind::Relaunch;
    else if (verb == "pause" && n == 0) cmd.kind = Kind::Pause;
    else if (verb == "resume" && n <= 1) {
      if (n == 1 && !number(w[1], 0, MAX_WAIT_SECONDS, false, a))
        return fail("resume takes the seconds away, from 0 to " + std::to_string(int(MAX_WAIT_SECONDS)));
      cmd.kind = Kind::Resume;
      // Without an argument a still has its starting value, so a bare resume stores 0 seconds.
      cmd.numbers = {a};
    } else if (verb == "adclose" && n == 0) cmd.kind = Kind::AdClose;
    else if (verb == "expect" && n >= 2) {
      const std::string& what = w[1];
      if (what == "flag" && n == 3 && (w[3] == "set" || w[3] == "unset")) {
        if (!number(w[2], 1, Flag::FLAG_COUNT - 1, true, a))
          return fail("expect flag takes a flag number from 1 to " + std::to_string(Flag::FLAG_COUNT - 1));
        cmd.kind = Kind::ExpectFlag;
        cmd.numbers = {a};
      } else if (what == "scene" && n == 2) {
        if (!number(w[2], 0, std::numeric_limits<int>::max(), true, a))
          return fail("expect scene takes a scene number (a whole number from 0)");
        cmd.kind = Kind::ExpectScene;
        cmd.numbers = {a};
      } else if (what == "view" && n == 2) cmd.kind = Kind::ExpectView;
      else if (what == "item" && n == 2) cmd.kind = Kind::ExpectItem;
      else if (what == "log" && n == 2) cmd.kind = Kind::ExpectLog;
      else if (what == "shown" && n == 2) cmd.kind = Kind::ExpectShown;
      else if (what == "hidden" && n == 2) cmd.kind = Kind::ExpectHidden;
      else if (what == "ad" && n == 2 && (w[2] == "shown" || w[2] == "none")) cmd.kind = Kind::ExpectAd;
      else return fail("unknown expectation");
      // Dropping "expect" makes the expectation's name the first word, which the assignment below
      // skips like any verb. "expect flag 3 set" thus ends with the arguments 3 and set. The verb
      // and what references no longer name their old words after this.
      w.erase(w.begin());
    } else {
      return fail("unknown command or wrong arguments");
    }
    cmd.args.assign(w.begin() + 1, w.end());
    commands.push_back(std::move(cmd));
  }
  if (commands.empty()) {
    // An empty run would pass without having checked anything.
    error = fileName + ": the script has no commands";
    return std::nullopt;
  }
  return commands;
}

}  // namespace app
