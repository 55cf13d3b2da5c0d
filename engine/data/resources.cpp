/*
 * Loads texts and prefabs by bare resource name. Both loaders first turn the name into a path
 * under FOLDER through ResourcePath, then go to ContentPath or SceneLoader for the file. A failure
 * appends to the caller's problem list and returns an empty result.
 */
#include "engine/data/resources.h"

#include "engine/data/content_path.h"
#include "engine/data/scene_loader.h"

namespace engine {

namespace {

// "hint" -> "resources/hint"; false, with the problem, for a name that is not a content path.
bool ResourcePath(const std::string& name, std::string& path, std::vector<std::string>& problems) {
  std::string why;
  path = std::string(Resources::FOLDER) + "/" + name;
  if (name.empty() || !ContentPath::Check(name, why)) {
    problems.push_back(ContentPath::File(Resources::FOLDER) + ": resource name \"" + name +
                       "\": " + (name.empty() ? "empty name" : why));
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& name, std::vector<std::string>& problems) {
  std::string base;
  if (!ResourcePath(name, base, problems)) return std::nullopt;
  for (const char* extension : {".json", ".txt"}) {
    // Only a missing file moves on to the next extension. A .json that exists but cannot be read
    // ends the search, and the .txt is not tried in its place.
    if (!ContentPath::Exists(base + extension)) continue;
    std::string file = ContentPath::File(base + extension), text, why;
    if (ContentPath::ReadFile(file, text, why)) return text;
    problems.push_back(file + ": " + why);
    return std::nullopt;
  }
  problems.push_back(ContentPath::File(base) + ".json: no text resource \"" + name + "\" (.json or .txt)");
  return std::nullopt;
}

std::unique_ptr<GameObject> Resources::LoadPrefab(const std::string& name, std::vector<std::string>& problems,
                                                  const Scene* scene) {
  std::string base;
  if (!ResourcePath(name, base, problems)) return nullptr;
  SceneLoadResult result = SceneLoader::LoadPrefabFile(base + ".json", scene);
  // One problem is enough to discard the whole tree, even if roots were built.
  if (!result.ok() || result.roots.empty()) {
    problems.insert(problems.end(), result.problems.begin(), result.problems.end());
    return nullptr;
  }
  // Ownership of the first root moves to the caller.
  return std::move(result.roots.front());
}

}  // namespace engine
