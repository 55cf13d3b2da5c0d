#include "app/play_script.h"

#include <cstdlib>
#include <sstream>

namespace app {

namespace {

// Splits on spaces; a double-quoted run is one word (with \" and \\ escapes).
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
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
    words.push_back(word);
  }
  return true;
}

bool IsNumber(const std::string& s) {
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return !s.empty() && *end == '\0';
}

}  // namespace

std::optional<std::vector<ScriptCommand>> ParsePlayScript(const std::string& source, const std::string& fileName,
                                                          std::string& error) {
  using Kind = ScriptCommand::Kind;
  std::vector<ScriptCommand> commands;
  std::istringstream in(source);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line = raw;
    if (size_t hash = line.find('#'); hash != std::string::npos && line.find('"') > hash) line = line.substr(0, hash);
    std::vector<std::string> w;
    std::string problem;
    auto fail = [&](const std::string& what) {
      error = fileName + ":" + std::to_string(lineNumber) + ": " + what + ": " + raw;
      return std::nullopt;
    };
    if (!SplitWords(line, w, problem)) return fail(problem);
    if (w.empty()) continue;
    ScriptCommand cmd{Kind::Idle, {}, lineNumber, raw};
    const std::string& verb = w[0];
    size_t n = w.size() - 1;
    if (verb == "tap" && n == 1) cmd.kind = Kind::Tap;
    else if (verb == "tapxy" && n == 2 && IsNumber(w[1]) && IsNumber(w[2])) cmd.kind = Kind::TapXY;
    else if (verb == "drag" && n >= 2) cmd.kind = Kind::Drag;
    else if (verb == "wait" && n == 1 && IsNumber(w[1]) && std::strtod(w[1].c_str(), nullptr) >= 0) cmd.kind = Kind::Wait;
    else if (verb == "idle" && n == 0) cmd.kind = Kind::Idle;
    else if (verb == "shot" && n == 1) cmd.kind = Kind::Shot;
    else if (verb == "relaunch" && n == 0) cmd.kind = Kind::Relaunch;
    else if (verb == "expect" && n >= 2) {
      const std::string& what = w[1];
      if (what == "flag" && n == 3 && IsNumber(w[2]) && (w[3] == "set" || w[3] == "unset")) cmd.kind = Kind::ExpectFlag;
      else if (what == "scene" && n == 2 && IsNumber(w[2])) cmd.kind = Kind::ExpectScene;
      else if (what == "view" && n == 2) cmd.kind = Kind::ExpectView;
      else if (what == "item" && n == 2) cmd.kind = Kind::ExpectItem;
      else if (what == "log" && n == 2) cmd.kind = Kind::ExpectLog;
      else return fail("unknown expectation");
      w.erase(w.begin());
    } else {
      return fail("unknown command or wrong arguments");
    }
    cmd.args.assign(w.begin() + 1, w.end());
    commands.push_back(std::move(cmd));
  }
  return commands;
}

}  // namespace app
