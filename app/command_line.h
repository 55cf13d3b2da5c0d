// The escape program's command line: one command and its flags. Parsing never exits; a problem is
// one line in `error`, which main prints before exiting with code 2.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/desktop_ad_settings.h"

namespace app {

enum class CommandKind { Help, Play, Run, Shot, Lint, Texts };

struct CommandLine {
  CommandKind command = CommandKind::Help;
  // Common flags.
  std::string dataDir;   // --data-dir DIR
  std::string lang;      // --lang ja|en|ko|zh-Hans|zh-Hant|zh
  std::string content;   // --content DIR
  bool verbose = false;  // --verbose
  bool mute = false;     // --mute
  // play
  int width = 540, height = 960;  // --size WxH
  bool fullscreen = false;        // --fullscreen
  int quitAfter = 0;              // --quit-after F: frames shown before quitting (0: play on)
  std::string record;             // --record FILE: the session written as a play script
  bool watch = false;             // --watch: reload the scene when the content changes
  // run
  std::string script;    // --script FILE
  std::string shotsDir;  // --shots DIR
  // shot, play (play: the scene to start at)
  int scene = 0;     // --scene N
  std::string out;   // --out FILE.png
  double after = 0;  // --after S
  // lint
  std::string lintDir;  // positional DIR
  // texts export|import DIR
  bool textsExport = false;
  std::string textsDir;
  // play, run, shot: the fixed frame step of headless runs
  double step = 1.0 / 60;  // --step S
  // play, run, shot: the desktop ad networks, over ads.json (--ad-load-delay S, --ad-fill-rate R,
  // --ad-load-failure, --ad-show-failure, --ad-never-answer, --ad-show-seconds S)
  engine::DesktopAdOverrides ads;
};

// The longest load delay and countdown the ad flags take (ads.json takes the same).
constexpr double MAX_AD_SECONDS = 3600;

// The longest a shot waits for its scene (--after).
constexpr double MAX_AFTER_SECONDS = 600;

// Parses argv[1..]; returns the command line or sets `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
// The checks that need the file system: the content folder exists, the script is a readable file.
bool CheckCommandLinePaths(const CommandLine& cl, std::string& error);

// A finite number ("nan" and "inf" are not numbers here), and a whole int within int's range.
bool ParseNumber(const std::string& text, double& out);
bool ParseInt(const std::string& text, int& out);
const char* HelpText();

}  // namespace app
