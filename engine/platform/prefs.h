// Prefs: the integer preference store (sound switches, camera unlock, debug switches). It outlives
// every wipe of the save file. Kept as a small JSON object in the data directory beside the save
// file, rewritten atomically whenever a value changes, so a crash never loses a setting the player
// just switched.
//
// The store follows the data directory: after Storage::SetDataDir it reads the file found there on
// its next use.
#pragma once

#include <map>
#include <string>

namespace engine {

class Prefs {
 public:
  // "<maker>.<product>.prefs.json"
  static std::string FileName();

  static int GetInt(const std::string& key, int defaultValue);
  // Stores the value and writes the file. False (with a log line naming the file) when the file
  // could not be written; the value is kept in memory either way.
  static bool SetInt(const std::string& key, int value);
  static bool HasKey(const std::string& key);
  static bool DeleteKey(const std::string& key);
  static bool DeleteAll();
  // Writes the file now (every change already does).
  static bool Save();

  // Forgets the in-memory copy; the next use reads the file again (a relaunch, tests).
  static void Reload();
  // The current contents, for the debug view and tests.
  static std::map<std::string, int> All();
};

}  // namespace engine
