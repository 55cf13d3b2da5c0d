/*
 * Turns the argument list into a CommandLine or one line of error text. ParseCommandLine takes the
 * command word first, since it decides which flags are accepted, then walks the rest with one
 * index, converting values through ParseInt, ParseNumber and ParseSize as it meets them. Rules
 * that join several flags wait until the walk is over, because flags may come in any order.
 * CheckCommandLinePaths holds the checks that touch the file system and expects a CommandLine that
 * has already parsed. The first problem found ends the work, so error holds a single message.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace app {

// strtod alone takes "nan" and "inf", and every comparison with NaN is false, so a range check
// written as "reject when out of range" lets NaN through; finiteness is checked first.
bool ParseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // end must have reached the terminator, so "0.5s" is refused. "1e999" overflows to infinity and
  // falls to the finiteness test. out is written even when the result is false, so callers must
  // not use it then.
  return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

bool ParseInt(const std::string& text, int& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars stops at the first character it cannot use, so ptr has to be at the end: "1.9"
  // stops at the dot and is refused. It takes no leading space or plus sign, and a value beyond
  // int's range sets ec.
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

namespace {

// For "540x960" the x is at index 3, giving 540 and 960. A second x, as in "540x960x2", leaves
// "960x2" for the height, which ParseInt refuses. Each side must be from 64 to 8192, both
// included.
bool ParseSize(const std::string& text, int& w, int& h) {
  size_t x = text.find('x');
  return x != std::string::npos && ParseInt(text.substr(0, x), w) && ParseInt(text.substr(x + 1), h) && w >= 64 &&
         h >= 64 && w <= 8192 && h <= 8192;
}

}  // namespace

// The pointer is to a string literal, so it stays valid for the whole run and nobody frees it. The
// limits in the text, such as 3600 seconds, are typed by hand and have to be changed together with
// the constants that enforce them.
const char* HelpText() {
  // The raw string ends at the first closing parenthesis directly followed by a double quote, so
  // the text must not contain that pair.
  return R"(escape: the beach-house escape game and its authoring tools

Usage:
  escape play [--size WxH] [--fullscreen]      play in a window
              [--scene N] [--quit-after F]     start at scene N; quit once F frames were shown
              [--record FILE]                  write the session as a play script that
                                               `escape run --script FILE` replays to the same state
              [--watch]                        reload the scene when a content file changes
  escape run --script FILE [--shots DIR]       play a script headless on a fixed step; exits 1 at the
                                               first failed expectation and prints it
  escape shot --scene N --out FILE.png [--after S]
                                               start scene N headless, wait S seconds of game time,
                                               save a screenshot
  escape lint [DIR]                            check every scene under DIR (default: the content
                                               folder) and the game's own rules; exits 1 on problems
  escape texts export DIR                      every player-facing text as one PO file per language
                                               (ja, en, ko, zh_Hans, zh_Hant) in DIR, for translators
  escape texts import DIR                      the translations of DIR's PO files back into the
                                               content (stale or fuzzy entries are left out)
  escape --help                                this text

Common flags:
  --data-dir DIR    where the save file and preferences live
                    (default: $XDG_DATA_HOME/<maker>/<product>)
  --lang TAG        device language: ja, en, ko, zh-Hans, zh-Hant or zh (default: from the locale)
  --content DIR     the content folder (default: the one built with the program)
  --step S          frame step in seconds, above 0 and at most 1 (default 1/60); play paces
                    its fixed steps by the clock
  --verbose         print the debug log to stderr
  --mute            no audio device (sounds still run their course, silently)

Keys while playing: Escape or Backspace goes back, Left/Right turn the walls, F11 toggles
fullscreen. Mouse and touch are the same pointer.

Play scripts, one command a line (# starts a comment):
  tap PATH | tapxy X Y (either with "hold F": released F frames after the press, default 1)
  down X Y | move X Y [X Y...] | up X Y (one frame each) | drag PATH PATH...
  wait S (0 to 600) | idle (at most 30 s)
  key escape|backspace|left|right|enter|f1 | type TEXT (typed into the focused field)
  expect flag N set|unset (N from 1 to 59) | expect scene N | expect view NAME | expect item NAME
  expect log "TEXT" | shot NAME (a plain file name: NAME.png in --shots) | relaunch
  pause | resume [S] (back after S seconds away) | adclose (tap the shown ad's close box; fails
  while it counts down) | expect ad shown|none

Desktop ad networks (play, run, shot): ads.json in the data directory, all keys optional:
  {"loadDelaySeconds": 0.5, "fillRate": 1.0, "loadFailure": false, "showFailure": false,
   "neverAnswer": false, "showSeconds": 5.0}
and flags that win over the file:
  --ad-load-delay S   loads, initialisation and shows answer S seconds after the call (0 to 3600)
  --ad-fill-rate R    the share of loads that fill, 0 to 1; the rest fail with "no fill"
                      (test units always fill)
  --ad-load-failure   every load fails
  --ad-show-failure   every show fails
  --ad-never-answer   nothing is ever answered
  --ad-show-seconds S a shown ad's countdown: its close box opens after S seconds (0 to 3600)
)";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  // command starts as Help, so a call without arguments counts as a request for the help text and
  // not as an error.
  if (args.empty()) return cl;
  size_t i = 0;
  const std::string& command = args[i++];
  if (command == "--help" || command == "-h" || command == "help") return cl;
  if (command == "play") cl.command = CommandKind::Play;
  else if (command == "run") cl.command = CommandKind::Run;
  else if (command == "shot") cl.command = CommandKind::Shot;
  else if (command == "lint") cl.command = CommandKind::Lint;
  else if (command == "texts") {
    cl.command = CommandKind::Texts;
    // A missing mode becomes an empty string, which matches neither word and so ends in the usage
    // error below.
    const std::string mode = i < args.size() ? args[i++] : "";
    // i is already past the mode here, so reaching the end means DIR is missing. A word that
    // starts with "--" is refused as DIR, so "texts export --mute" does not write to a folder of
    // that name.
    if ((mode != "export" && mode != "import") || i >= args.size() || args[i].rfind("--", 0) == 0) {
      error = "escape texts needs export DIR or import DIR";
      return std::nullopt;
    }
    cl.textsExport = mode == "export";
    cl.textsDir = args[i++];
  } else {
    error = "unknown command \"" + command + "\" (try escape --help)";
    return std::nullopt;
  }

  // Takes the argument after the flag as it stands and moves i past it. The text is not inspected,
  // so "-1" after --scene reaches the range check and gets its own message. The pointer refers
  // into args and is null, with error already set, when nothing is left.
  auto value = [&](const std::string& flag) -> const std::string* {
    if (i >= args.size()) {
      error = "flag " + flag + " needs a value";
      return nullptr;
    }
    return &args[i++];
  };
  // Tests the chosen command against a list, for the flags that several commands share.
  auto allowed = [&](std::initializer_list<CommandKind> kinds) {
    for (CommandKind k : kinds)
      if (k == cl.command) return true;
    return false;
  };

  // Most branches test the flag together with the command, so a real flag given to the wrong
  // command matches none of them: "lint --size 540x960" ends in the unknown-flag error. A new flag
  // needs its command in the condition as well as its name.
  while (i < args.size()) {
    std::string flag = args[i++];
    const std::string* v = nullptr;
    double number = 0;
    if (flag == "--help" || flag == "-h") {
      // Returns before the checks that follow the loop, so "escape run --help" does not demand
      // --script. Arguments after the help flag are not looked at.
      cl.command = CommandKind::Help;
      return cl;
    } else if (flag == "--verbose") {
      cl.verbose = true;
    } else if (flag == "--mute") {
      cl.mute = true;
    } else if (flag == "--data-dir" || flag == "--lang" || flag == "--content") {
      if (!(v = value(flag))) return std::nullopt;
      if (v->empty()) {
        // An empty value would silently mean "the default", which is not what was asked for.
        error = flag + " needs a folder, not an empty value";
        return std::nullopt;
      }
      (flag == "--data-dir" ? cl.dataDir : flag == "--lang" ? cl.lang : cl.content) = *v;
      // The tag is already stored at this point, which does no harm because a refusal discards cl
      // as a whole. The spelling must match exactly, so "zh-hans" is refused.
      if (flag == "--lang" && *v != "ja" && *v != "en" && *v != "ko" && *v != "zh-Hans" && *v != "zh-Hant" &&
          *v != "zh") {
        error = "--lang takes ja, en, ko, zh-Hans, zh-Hant or zh, not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (flag == "--step" && allowed({CommandKind::Run, CommandKind::Shot, CommandKind::Play})) {
      if (!(v = value(flag))) return std::nullopt;
      // Zero is refused and 1 accepted. ParseNumber has to come first, so that the comparisons see
      // only a finite number.
      if (!ParseNumber(*v, number) || number <= 0 || number > 1) {
        error = "--step takes seconds between 0 and 1, not \"" + *v + "\"";
        return std::nullopt;
      }
      cl.step = number;
    } else if ((flag == "--ad-load-delay" || flag == "--ad-fill-rate" || flag == "--ad-show-seconds") &&
               allowed({CommandKind::Run, CommandKind::Shot, CommandKind::Play})) {
      if (!(v = value(flag))) return std::nullopt;
      const bool rate = flag == "--ad-fill-rate";
      // The three ad values share one check that differs in its upper bound: 1.5 is refused as a
      // fill rate but accepted as a load delay. Both ends of the range are allowed.
      const double high = rate ? 1 : MAX_AD_SECONDS;
      if (!ParseNumber(*v, number) || number < 0 || number > high) {
        error = flag + (rate ? " takes a share from 0 to 1" : " takes seconds from 0 to 3600") + ", not \"" + *v + "\"";
        return std::nullopt;
      }
      (rate ? cl.ads.fillRate : flag == "--ad-load-delay" ? cl.ads.loadDelaySeconds : cl.ads.showSeconds) = number;
    } else if ((flag == "--ad-load-failure" || flag == "--ad-show-failure" || flag == "--ad-never-answer") &&
               allowed({CommandKind::Run, CommandKind::Shot, CommandKind::Play})) {
      (flag == "--ad-load-failure"   ? cl.ads.loadFailure
       : flag == "--ad-show-failure" ? cl.ads.showFailure
                                     : cl.ads.neverAnswer) = true;
    } else if (flag == "--size" && cl.command == CommandKind::Play) {
      if (!(v = value(flag))) return std::nullopt;
      // ParseSize writes straight into cl and may have set the width before the height fails; cl
      // is then dropped, so a half-read size never gets out.
      if (!ParseSize(*v, cl.width, cl.height)) {
        error = "--size takes WIDTHxHEIGHT in pixels, not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if ((flag == "--scene" || flag == "--quit-after") && cl.command == CommandKind::Play) {
      if (!(v = value(flag))) return std::nullopt;
      // The reference selects the field, so both flags go through the same parse and the same test
      // against negative numbers.
      int& target = flag == "--scene" ? cl.scene : cl.quitAfter;
      if (!ParseInt(*v, target) || target < 0) {
        error =
            flag + (flag == "--scene" ? " takes a scene number" : " takes a number of frames") + ", not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (flag == "--fullscreen" && cl.command == CommandKind::Play) {
      cl.fullscreen = true;
    } else if (flag == "--watch" && cl.command == CommandKind::Play) {
      cl.watch = true;
    } else if (flag == "--record" && cl.command == CommandKind::Play) {
      if (!(v = value(flag))) return std::nullopt;
      // An empty cl.record is how the rest of the code knows that the flag was not given, so an
      // explicit empty value would switch recording off without a word.
      if (v->empty()) {
        error = "--record needs a file, not an empty value";
        return std::nullopt;
      }
      cl.record = *v;
    } else if ((flag == "--script" || flag == "--shots") && cl.command == CommandKind::Run) {
      if (!(v = value(flag))) return std::nullopt;
      // Empty script and shotsDir likewise stand for flags not given; the check for a missing
      // --script after the loop depends on it.
      if (v->empty()) {
        error = flag + " needs " + (flag == "--script" ? "a file" : "a folder") + ", not an empty value";
        return std::nullopt;
      }
      (flag == "--script" ? cl.script : cl.shotsDir) = *v;
    } else if ((flag == "--scene" || flag == "--out" || flag == "--after") && cl.command == CommandKind::Shot) {
      if (!(v = value(flag))) return std::nullopt;
      // Three flags share this branch and the value just read. The last case needs no name test,
      // because only --after is left by then.
      if (flag == "--out") {
        if (v->empty()) {
          error = "--out needs a file name, not an empty value";
          return std::nullopt;
        }
        cl.out = *v;
      } else if (flag == "--scene") {
        if (!ParseInt(*v, cl.scene) || cl.scene < 0) {
          error = "--scene takes a scene number, not \"" + *v + "\"";
          return std::nullopt;
        }
      } else if (!ParseNumber(*v, cl.after) || cl.after < 0 || cl.after > MAX_AFTER_SECONDS) {
        error = "--after takes seconds (0 to 600), not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (cl.command == CommandKind::Lint && flag.rfind("--", 0) != 0 && cl.lintDir.empty()) {
      // Lint takes one bare argument as its folder. Once lintDir is filled the condition fails, so
      // in "lint a b" the b is reported as unknown.
      cl.lintDir = flag;
    } else {
      error = "unknown flag \"" + flag + "\" for this command (try escape --help)";
      return std::nullopt;
    }
  }

  // From here on the flags are judged together, which is possible only after all of them have been
  // read.
  if (cl.command == CommandKind::Run && cl.script.empty()) {
    error = "escape run needs --script FILE";
    return std::nullopt;
  }
  if (cl.command == CommandKind::Play && !cl.record.empty() && cl.watch) {
    // A reload is nothing a replay could repeat.
    error = "--record and --watch do not go together";
    return std::nullopt;
  }
  // Scene 0 is also the default, so "--record FILE --scene 0" passes.
  if (cl.command == CommandKind::Play && !cl.record.empty() && cl.scene != 0) {
    // A replay starts at the title; a session begun elsewhere would not replay.
    error = "--record starts at the title; leave out --scene";
    return std::nullopt;
  }
  // The loop refuses an empty --out, so an empty cl.out here means that the flag was absent.
  if (cl.command == CommandKind::Shot && cl.out.empty()) {
    error = "escape shot needs --out FILE.png";
    return std::nullopt;
  }
  return cl;
}

// Call this after ParseCommandLine has succeeded: it counts on a run having a script name. An
// empty content folder means the default and is not checked. The folder arguments of lint and
// texts are not checked here either.
bool CheckCommandLinePaths(const CommandLine& cl, std::string& error) {
  namespace fs = std::filesystem;
  // With an error_code the file system calls return false on failure instead of throwing, so a
  // path that cannot be examined is reported like any other bad path.
  std::error_code ec;
  if (!cl.content.empty() && !fs::is_directory(cl.content, ec)) {
    error = "--content " + cl.content + " is not a folder";
    return false;
  }
  if (cl.command == CommandKind::Run) {
    // A folder opens as a stream on Linux and reads as an empty script that passes.
    if (!fs::is_regular_file(cl.script, ec)) {
      // exists only chooses the wording here, telling a folder or device from a path that is
      // missing.
      error = "--script " + cl.script + (fs::exists(cl.script, ec) ? " is not a file" : " does not exist");
      return false;
    }
    // Opening the file is the test of read permission, which the file type does not tell. The
    // stream is a temporary and closes at once.
    if (!std::ifstream(cl.script, std::ios::binary)) {
      error = "cannot read the script " + cl.script;
      return false;
    }
  }
  return true;
}

}  // namespace app
