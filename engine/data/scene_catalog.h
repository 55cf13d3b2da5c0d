// SceneCatalog: the scenes of the build, by number. A file scenes/N_name.json under the content root
// is scene N ("0_title.json", "1_stage.json", "2_clear.json").
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SceneCatalog {
 public:
  // Reads the scene folder of the current content root. Two files with one number are a problem
  // (and neither is used: which one was meant cannot be guessed).
  static SceneCatalog Scan(std::vector<std::string>& problems);

  // The content path of scene `buildIndex` ("scenes/1_stage.json").
  std::optional<std::string> PathOf(int buildIndex) const;
  const std::map<int, std::string>& scenes() const { return scenes_; }
  size_t count() const { return scenes_.size(); }

  static constexpr const char* FOLDER = "scenes";

 private:
  std::map<int, std::string> scenes_;
};

}  // namespace engine
