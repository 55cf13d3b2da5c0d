// The linter tests' way into a scene file: read a fixture scene as JSON, reach an object or a
// component by its path to break one rule, then load the edited text and lint it as the
// `escape lint` command would.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/assets.h"
#include "engine/data/scene_loader.h"
#include "game/debug/stage_linter.h"

namespace engine::testing {

// The object at PATH ("Canvas/Rooms/3/3/Lock"), a name per level from the scene's roots.
inline nlohmann::json& SceneObject(nlohmann::json& scene, const std::string& path) {
  nlohmann::json* list = &scene["objects"];
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    nlohmann::json* found = nullptr;
    for (auto& o : *list)
      if (o["name"] == name) found = &o;
    if (!found) throw std::runtime_error("no object " + path);
    if (slash == std::string::npos) return *found;
    list = &(*found)["children"];
    start = slash + 1;
  }
}

// The first component of TYPE on the object at PATH.
inline nlohmann::json& SceneComponent(nlohmann::json& scene, const std::string& path, const std::string& type) {
  for (auto& c : SceneObject(scene, path)["components"])
    if (c["type"] == type) return c;
  throw std::runtime_error("no " + type + " on " + path);
}

inline nlohmann::json ReadScene(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file);
  return nlohmann::json::parse(in);
}

// The linter's problems for SCENE, reported under the file name NAME. A scene the loader refuses
// fails the test: a lint test is about rules, not about syntax.
inline std::vector<std::string> LintScene(const nlohmann::json& scene, const std::string& name) {
  engine::SceneLoadResult result = engine::SceneLoader::LoadSceneText(scene.dump(), name);
  EXPECT_TRUE(result.ok()) << (result.problems.empty() ? "" : result.problems.front());
  std::vector<engine::GameObject*> roots;
  for (auto& root : result.roots) roots.push_back(root.get());
  return StageLinter::Check(name, roots);
}

// Points the asset lookup at a fixture's content folder for one test, and back afterwards.
class ScopedContentRoot {
 public:
  explicit ScopedContentRoot(const std::string& root) { engine::Assets::SetContentRoot(root); }
  ~ScopedContentRoot() { engine::Assets::SetContentRoot("content"); }
  ScopedContentRoot(const ScopedContentRoot&) = delete;
  ScopedContentRoot& operator=(const ScopedContentRoot&) = delete;
};

}  // namespace engine::testing
