/*
 * Builds the settings of the simulated ad networks in three layers: built-in defaults, then the
 * JSON file in storage, then overrides set from code. Bad input does not stop the process: each
 * problem is collected as a message and logged, and the value concerned keeps its default. Load()
 * runs the whole chain, while Parse() does only the JSON step and leaves its messages to the
 * caller.
 */
#include "engine/services/desktop_ad_settings.h"

#include "engine/data/json_reader.h"
#include "engine/platform/log.h"
#include "engine/platform/storage.h"

namespace engine {

namespace {

// A missing key is no problem and leaves `out` alone. Both limits are allowed: for fillRate, 0 and
// 1 pass, while 1.5 is reported and the earlier value kept.
void ReadNumber(const nlohmann::json& root, const char* key, double low, double high, double& out,
                const std::string& fileName, std::vector<std::string>& problems) {
  auto it = root.find(key);
  if (it == root.end()) return;
  // The type test must come first, since get<double>() throws on a string, for example.
  if (!it->is_number() || it->get<double>() < low || it->get<double>() > high) {
    problems.push_back(fileName + ": \"" + key + "\": expected a number from " + std::to_string(low) + " to " +
                       std::to_string(high) + ", found " + JsonReader::Excerpt(*it) + "; kept " + std::to_string(out));
    return;
  }
  out = it->get<double>();
}

void ReadBool(const nlohmann::json& root, const char* key, bool& out, const std::string& fileName,
              std::vector<std::string>& problems) {
  auto it = root.find(key);
  if (it == root.end()) return;
  // Only JSON true and false count; 0, 1 and "true" are reported.
  if (!it->is_boolean()) {
    problems.push_back(fileName + ": \"" + key + "\": expected true or false, found " + JsonReader::Excerpt(*it) +
                       "; kept " + (out ? "true" : "false"));
    return;
  }
  out = it->get<bool>();
}

// Held apart from any loaded settings, so overrides outlast ResetDesktopAds() and apply again at
// the next Load().
DesktopAdOverrides& Overrides() {
  static DesktopAdOverrides overrides;
  return overrides;
}

DesktopAdSettings FromFile() {
  // Having no file is the normal case and logs nothing, unlike a file that cannot be read.
  if (!Storage::Exists(DesktopAdSettings::FILE_NAME)) return {};
  std::string text;
  const std::string path = Storage::PathOf(DesktopAdSettings::FILE_NAME);
  if (auto read = Storage::ReadAll(DesktopAdSettings::FILE_NAME, text); !read) {
    Log::Error(path + ": " + read.error + "; the desktop ad networks use their defaults");
    return {};
  }
  std::vector<std::string> problems;
  DesktopAdSettings settings = DesktopAdSettings::Parse(text, path, problems);
  for (const std::string& problem : problems) Log::Error(problem);
  return settings;
}

}  // namespace

// Each test asks whether an override is present, not what it says: loadFailure overridden with
// false still turns off a true from the file. Values are taken as given, without Parse()'s ranges.
void DesktopAdOverrides::ApplyTo(DesktopAdSettings& settings) const {
  if (loadDelaySeconds) settings.loadDelaySeconds = *loadDelaySeconds;
  if (fillRate) settings.fillRate = *fillRate;
  if (loadFailure) settings.loadFailure = *loadFailure;
  if (showFailure) settings.showFailure = *showFailure;
  if (neverAnswer) settings.neverAnswer = *neverAnswer;
  if (showSeconds) settings.showSeconds = *showSeconds;
}

// Replaces the whole set, so a field left out of the new one is no longer overridden. Settings
// already loaded do not change.
void DesktopAdOverrides::Set(DesktopAdOverrides overrides) { Overrides() = overrides; }

DesktopAdSettings DesktopAdSettings::Parse(const std::string& text, const std::string& fileName,
                                           std::vector<std::string>& problems) {
  DesktopAdSettings settings;
  nlohmann::json root;
  if (!JsonReader::Parse(text, fileName, root, problems)) return settings;
  if (!root.is_object()) {
    // Valid JSON such as a list or a bare number ends here, before the keyed lookups below.
    problems.push_back(fileName + ": expected an object of settings; the defaults are used");
    return settings;
  }
  static constexpr const char* KNOWN[] = {"loadDelaySeconds", "fillRate",    "loadFailure",
                                          "showFailure",      "neverAnswer", "showSeconds"};
  for (auto it = root.begin(); it != root.end(); ++it) {
    bool known = false;
    for (const char* key : KNOWN) known = known || it.key() == key;
    // An unknown key, such as a misspelt one, is reported, but the other settings are still read.
    if (!known) problems.push_back(fileName + ": \"" + it.key() + "\": not a setting of the desktop ad networks");
  }
  ReadNumber(root, "loadDelaySeconds", 0, 3600, settings.loadDelaySeconds, fileName, problems);
  ReadNumber(root, "fillRate", 0, 1, settings.fillRate, fileName, problems);
  ReadBool(root, "loadFailure", settings.loadFailure, fileName, problems);
  ReadBool(root, "showFailure", settings.showFailure, fileName, problems);
  ReadBool(root, "neverAnswer", settings.neverAnswer, fileName, problems);
  ReadNumber(root, "showSeconds", 0, 3600, settings.showSeconds, fileName, problems);
  return settings;
}

DesktopAdSettings DesktopAdSettings::Load() {
  DesktopAdSettings settings = FromFile();
  // Applied last, so overrides win over the file.
  Overrides().ApplyTo(settings);
  return settings;
}

}  // namespace engine
