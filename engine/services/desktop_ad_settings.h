// DesktopAdSettings: how the desktop ad networks behave, so that every answer a real network can
// give is reachable without one. Read from "ads.json" in the data directory when a desktop network
// is created; a missing file means the defaults, a broken one is reported (file and field) and the
// defaults stand for what could not be read.
//
//   {
//     "loadDelaySeconds": 0.5,   // a load, an initialisation and a show answer this long after the call
//     "fillRate": 1.0,           // share of loads that fill, 0..1; the rest fail with "no fill"
//     "loadFailure": false,      // every load fails with "network error"
//     "showFailure": false,      // every show fails with "internal error"
//     "neverAnswer": false,      // loads and shows are accepted and never answered
//     "showSeconds": 5.0         // a shown ad's countdown: its close box opens after this long; 0: at once
//   }
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DesktopAdSettings {
  static constexpr const char* FILE_NAME = "ads.json";

  double loadDelaySeconds = 0.5;
  double fillRate = 1.0;
  bool loadFailure = false;
  bool showFailure = false;
  bool neverAnswer = false;
  double showSeconds = 5.0;

  // `problems` gets one line per refused field or a refused file, naming the file.
  static DesktopAdSettings Parse(const std::string& text, const std::string& fileName,
                                 std::vector<std::string>& problems);
  // From the data directory, with the overrides over it; problems are written to the error log.
  static DesktopAdSettings Load();
};

// The `escape` flags' say over the settings file: every field that is set wins over the file's.
// Process-wide and kept across a relaunch, as a command line is.
struct DesktopAdOverrides {
  std::optional<double> loadDelaySeconds;
  std::optional<double> fillRate;
  std::optional<bool> loadFailure;
  std::optional<bool> showFailure;
  std::optional<bool> neverAnswer;
  std::optional<double> showSeconds;

  void ApplyTo(DesktopAdSettings& settings) const;
  // Read by the next DesktopAdSettings::Load; set before the first ad is asked for.
  static void Set(DesktopAdOverrides overrides);
};

}  // namespace engine
