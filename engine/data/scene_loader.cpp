/*
 * Builds object trees from JSON and returns them with the problems found on the way. The public
 * functions read or parse the text and pass the JSON to BuildScene or BuildPrefab, which run an
 * ObjectBuilder over it and call Finish to resolve the references. All these steps write to the
 * one problem list of the result, and a list that is not empty costs the result its roots. Scenes
 * also go through the registered checks, and LoadScene alone goes on to put the roots into a new
 * Scene.
 */
#include "engine/data/scene_loader.h"

#include <filesystem>

#include "engine/core/scene.h"
#include "engine/data/content_path.h"
#include "engine/data/json_reader.h"
#include "engine/data/object_builder.h"

namespace engine {

namespace {

// Resolves what the build deferred and refuses the whole result if anything went wrong.
void Finish(SceneLoadResult& result, SceneLoadContext& ctx, const Scene* scene) {
  // These pointers only borrow the objects, which result.roots still owns. The problem list is
  // tested after ResolveDeferred because that call adds to it through the context.
  std::vector<GameObject*> roots;
  for (auto& root : result.roots) roots.push_back(root.get());
  ctx.ResolveDeferred(roots, scene);
  if (!result.problems.empty()) result.roots.clear();
}

std::vector<SceneLoader::SceneCheck>& SceneChecks() {
  // Created on first use, so a check can be added from another file's static initializer without
  // depending on the order of initialization.
  static std::vector<SceneLoader::SceneCheck> checks;
  return checks;
}

void RunSceneChecks(SceneLoadResult& result, const std::string& fileName) {
  // A refused scene has no roots left to examine. The checks run after Finish, so they see
  // resolved references, and one check finding a problem does not stop the others.
  if (!result.problems.empty()) return;
  std::vector<GameObject*> roots;
  for (auto& root : result.roots) roots.push_back(root.get());
  for (auto& check : SceneChecks())
    for (auto& problem : check(roots)) result.problems.push_back(fileName + ": " + problem);
  if (!result.problems.empty()) result.roots.clear();
}

SceneLoadResult BuildScene(const Json& json, const std::string& fileName, const std::string& defaultName) {
  SceneLoadResult result;
  // The context keeps a reference to result.problems, so `result` must be declared before it and
  // outlive it.
  SceneLoadContext ctx(result.problems);
  ObjectBuilder builder(ctx, result.problems);
  if (!json.is_object()) {
    result.problems.push_back(fileName + ": a scene file holds an object {\"name\": ..., \"objects\": [...]}, got " +
                              DescribeJson(json));
    return result;
  }
  // No object exists yet at file level, so messages for these keys carry the file and field but no
  // object path.
  ctx.SetObject(fileName, "", nullptr);
  // The file's stem is the name of a scene that has no "name" key.
  result.name = defaultName;
  for (auto& [key, value] : json.items()) {
    if (key == "name") {
      ctx.PushField("name");
      FieldOpsFor<std::string>().load(value, &result.name, ctx);
      ctx.PopField();
    } else if (key != "objects") {
      ctx.Error("unknown key \"" + key + "\" (a scene file has name and objects)");
    }
  }
  // No root has been built at this point, so returning without Finish still gives a problem and no
  // trees.
  if (!json.contains("objects") || !json["objects"].is_array()) {
    ctx.PushField("objects");
    ctx.Error(json.contains("objects") ? "expected a list of objects, got " + DescribeJson(json["objects"])
                                       : "missing: a scene file lists its root objects in \"objects\"");
    return result;
  }
  const Json& objects = json["objects"];
  // A root that comes back null is skipped and the rest are still built, so their problems are
  // listed too. The label of the third entry is "objects[2]".
  for (size_t i = 0; i < objects.size(); ++i)
    if (auto root = builder.Build(objects[i], fileName, "", "objects[" + std::to_string(i) + "]"))
      result.roots.push_back(std::move(root));
  Finish(result, ctx, nullptr);
  RunSceneChecks(result, fileName);
  return result;
}

SceneLoadResult BuildPrefab(const Json& json, const std::string& fileName, const std::string& contentPath,
                            const Scene* scene) {
  SceneLoadResult result;
  SceneLoadContext ctx(result.problems);
  ObjectBuilder builder(ctx, result.problems);
  // Prefab text from memory comes with an empty content path, so there is nothing to enter.
  if (!contentPath.empty()) builder.EnterPrefab(contentPath);
  if (!json.is_object()) {
    result.problems.push_back(fileName +
                              ": a prefab file holds one object {\"name\": ..., \"components\": [...]}, got " +
                              DescribeJson(json));
    return result;
  }
  if (auto root = builder.Build(json, fileName, "", "(root)")) result.roots.push_back(std::move(root));
  Finish(result, ctx, scene);
  return result;
}

// "scenes/1_stage.json" -> "1_stage"
std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// The path is checked before the file is opened. False means the reason is already in
// `result.problems`, and the caller returns that result as it is.
bool ReadContentJson(const std::string& contentPath, Json& json, SceneLoadResult& result) {
  std::string why;
  if (!ContentPath::Check(contentPath, why)) {
    result.problems.push_back(contentPath + ": " + why);
    return false;
  }
  return JsonReader::ReadFile(ContentPath::File(contentPath), ObjectBuilder::DisplayName(contentPath), json,
                              result.problems);
}

}  // namespace

SceneLoadResult SceneLoader::LoadSceneFile(const std::string& contentPath) {
  SceneLoadResult failed;
  Json json;
  // `failed` carries only reading problems; BuildScene starts a result of its own.
  if (!ReadContentJson(contentPath, json, failed)) return failed;
  return BuildScene(json, ObjectBuilder::DisplayName(contentPath), Stem(contentPath));
}

SceneLoadResult SceneLoader::LoadSceneText(std::string_view text, const std::string& fileName) {
  SceneLoadResult failed;
  Json json;
  if (!JsonReader::Parse(text, fileName, json, failed.problems)) return failed;
  return BuildScene(json, fileName, Stem(fileName));
}

SceneLoadResult SceneLoader::LoadPrefabFile(const std::string& contentPath, const Scene* scene) {
  SceneLoadResult failed;
  Json json;
  if (!ReadContentJson(contentPath, json, failed)) return failed;
  return BuildPrefab(json, ObjectBuilder::DisplayName(contentPath), contentPath, scene);
}

SceneLoadResult SceneLoader::LoadPrefabText(std::string_view text, const std::string& fileName, const Scene* scene) {
  SceneLoadResult failed;
  Json json;
  if (!JsonReader::Parse(text, fileName, json, failed.problems)) return failed;
  return BuildPrefab(json, fileName, "", scene);
}

void SceneLoader::AddSceneCheck(SceneCheck check) { SceneChecks().push_back(std::move(check)); }

std::unique_ptr<Scene> SceneLoader::LoadScene(const std::string& contentPath, int buildIndex,
                                              std::vector<std::string>& problems) {
  SceneLoadResult result = LoadSceneFile(contentPath);
  if (!result.ok()) {
    // Appended, so entries already in the caller's list are kept.
    problems.insert(problems.end(), result.problems.begin(), result.problems.end());
    return nullptr;
  }
  auto scene = std::make_unique<Scene>(result.name, buildIndex);
  // AdoptAll starts the objects' lifecycle, so it may run only after the result has passed ok().
  scene->AdoptAll(std::move(result.roots));
  return scene;
}

}  // namespace engine
