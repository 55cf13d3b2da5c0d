// Resources: packaged content the game asks for by name at run time, from resources/ under the
// content root: texts ("hint" -> resources/hint.json, else resources/hint.txt) and prefabs
// ("DebugText" -> resources/DebugText.json). Problems are reported like scene problems.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Scene;

class Resources {
 public:
  static constexpr const char* FOLDER = "resources";

  // The text of the resource, or nothing (with the problem).
  static std::optional<std::string> LoadText(const std::string& name, std::vector<std::string>& problems);
  // A tree to place with Scene::Adopt, or null (with every problem). Absolute paths inside it that
  // do not name its own root are looked up in `scene`.
  static std::unique_ptr<GameObject> LoadPrefab(const std::string& name, std::vector<std::string>& problems,
                                                const Scene* scene = nullptr);
};

}  // namespace engine
