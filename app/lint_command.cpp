// lint: every problem the loader finds in every scene and prefab of a content folder, then the game's
// own rules over every scene that loaded.
#include <cstdio>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "engine/data/assets.h"
#include "engine/data/content_path.h"
#include "engine/data/json_reader.h"
#include "engine/data/scene_catalog.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/file_read.h"
#include "game/debug/stage_linter.h"

namespace app {

namespace {

// The prefabs a content file places, and the ones those place in turn. A prefab that refers to the
// scene around it (a view leading to its neighbour) only makes sense in that scene, where the scene's
// own check covers it; checked alone, its outward references could not resolve.
void CollectPlacedPrefabs(const std::filesystem::path& dir, const std::string& relative,
                          std::set<std::string>& placed) {
  // Whatever cannot be read or parsed here, the loader reports with the file that refers to it.
  std::string text, why;
  if (!engine::ContentPath::Check(relative, why)) return;
  if (!engine::FileRead::Whole((dir / relative).string(), engine::FileRead::CONTENT_MAX_BYTES, text)) return;
  nlohmann::json json;
  std::vector<std::string> ignored;
  if (!engine::JsonReader::Parse(text, relative, json, ignored)) return;
  std::vector<const nlohmann::json*> stack{&json};
  while (!stack.empty()) {
    const nlohmann::json* node = stack.back();
    stack.pop_back();
    if (node->is_object()) {
      if (auto it = node->find("prefab");
          it != node->end() && it->is_string() && placed.insert(it->get<std::string>()).second)
        CollectPlacedPrefabs(dir, it->get<std::string>(), placed);
      for (auto& [key, value] : node->items()) stack.push_back(&value);
    } else if (node->is_array()) {
      for (auto& value : *node) stack.push_back(&value);
    }
  }
}

}  // namespace

std::vector<std::string> LintContent(const std::string& dir, size_t& files) {
  namespace fs = std::filesystem;
  engine::Assets::SetContentRoot(dir);
  std::vector<std::string> problems;
  engine::SceneCatalog catalog = engine::SceneCatalog::Scan(problems);
  if (catalog.count() == 0) problems.push_back(dir + "/scenes: no scene files (N_name.json)");
  files = 0;
  std::set<std::string> placed;
  for (auto& [index, path] : catalog.scenes()) {
    CollectPlacedPrefabs(dir, path, placed);
    auto result = engine::SceneLoader::LoadSceneFile(path);
    problems.insert(problems.end(), result.problems.begin(), result.problems.end());
    if (result.ok()) {
      std::vector<engine::GameObject*> roots;
      for (auto& root : result.roots) roots.push_back(root.get());
      auto game = StageLinter::Check(engine::ContentPath::File(path), roots);
      problems.insert(problems.end(), game.begin(), game.end());
    }
    ++files;
  }
  std::error_code ec;
  std::vector<std::string> prefabs;
  fs::path prefabRoot = fs::path(dir) / "prefabs";
  if (fs::is_directory(prefabRoot, ec))
    for (auto& entry : fs::recursive_directory_iterator(prefabRoot, ec))
      if (!entry.is_directory() && entry.path().extension() == ".json")
        prefabs.push_back(fs::relative(entry.path(), dir, ec).generic_string());
  // The one packaged object template; the other resources are texts.
  if (fs::exists(fs::path(dir) / "resources/DebugText.json", ec)) prefabs.push_back("resources/DebugText.json");
  for (const std::string& relative : prefabs) {
    if (placed.count(relative)) {
      ++files;  // checked where its scene places it
      continue;
    }
    auto result = engine::SceneLoader::LoadPrefabFile(relative);
    problems.insert(problems.end(), result.problems.begin(), result.problems.end());
    ++files;
  }
  return problems;
}

int LintCommand(const CommandLine& cl) {
  namespace fs = std::filesystem;
  std::string dir = !cl.lintDir.empty()   ? cl.lintDir
                    : !cl.content.empty() ? cl.content
                                          : std::string(ESCAPE_SOURCE_DIR) + "/content";
  if (!fs::is_directory(dir)) {
    std::fprintf(stderr, "escape: %s is not a folder\n", dir.c_str());
    return 2;
  }
  size_t files = 0;
  std::vector<std::string> problems = LintContent(dir, files);
  for (auto& p : problems) std::printf("%s\n", p.c_str());
  std::printf("%zu files checked, %zu problems\n", files, problems.size());
  return problems.empty() ? 0 : 1;
}

}  // namespace app
