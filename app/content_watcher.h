// ContentWatcher: tells which files of a content folder changed, by comparing their modification
// times and sizes with the last look. Polled a few times a second by the play loop of `--watch`,
// which is cheap for a folder of a few hundred files and needs nothing of the platform.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace app {

class ContentWatcher {
 public:
  // Takes the folder's present state as the starting point.
  explicit ContentWatcher(std::string root);

  // The files (relative to the folder, with '/') written, added or removed since the last call.
  std::vector<std::string> Changes();

 private:
  struct Stamp {
    std::filesystem::file_time_type time;
    uintmax_t size = 0;
    bool operator==(const Stamp& other) const { return time == other.time && size == other.size; }
  };
  std::map<std::string, Stamp> Scan() const;

  std::string root_;
  std::map<std::string, Stamp> known_;
};

}  // namespace app
