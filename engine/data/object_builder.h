// ObjectBuilder: turns the object entries of scene and prefab files into GameObject trees, offline
// (outside any scene, so nothing wakes), expanding prefab instances in place. Fields load through a
// SceneLoadContext, which collects the problems and keeps references for after the build.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/data/scene_load_context.h"

namespace engine {

class ObjectBuilder {
 public:
  static constexpr int MAX_OBJECT_DEPTH = 64;
  static constexpr size_t MAX_OBJECTS = 100000;

  explicit ObjectBuilder(SceneLoadContext& ctx, std::vector<std::string>& problems) : ctx_(ctx), problems_(problems) {}

  // One object entry of `file`. `parentPath` is the path of the parent in the finished tree ("" for
  // a root); `label` names an entry that has no usable name ("objects[2]"); `forcedName`, when given,
  // is the name a prefab instance gives its prefab's root. Null when the entry is unusable (its
  // problems are reported).
  std::unique_ptr<GameObject> Build(const Json& json, const std::string& file, const std::string& parentPath,
                                    const std::string& label, int depth = 0, const std::string* forcedName = nullptr);

  // The prefab files being expanded, outermost first (a file loaded as a prefab puts itself here
  // so that it cannot contain itself).
  void EnterPrefab(const std::string& contentPath) { prefabStack_.push_back(contentPath); }

  // The name messages give a content file.
  static std::string DisplayName(const std::string& contentPath);

 private:
  std::unique_ptr<GameObject> BuildInstance(const Json& json, const std::string& file, const std::string& parentPath,
                                            const std::string& label, int depth, const std::string* forcedName);
  // The keys an object entry and a prefab instance share: active, tag, rect, components, children.
  void ApplyKeys(GameObject& object, const Json& json, const std::string& file, const std::string& path, int depth);
  void ApplyRect(GameObject& object, const Json& rect);
  void AddComponents(GameObject& object, const Json& list);
  void AddChildren(GameObject& object, const Json& list, const std::string& file, const std::string& path, int depth);
  // The parsed prefab file, or null (its problems were reported the first time).
  const Json* Prefab(const std::string& contentPath, std::string& why);
  void Problem(const std::string& message) { ctx_.Error(message); }

  SceneLoadContext& ctx_;
  std::vector<std::string>& problems_;
  std::vector<std::string> prefabStack_;
  std::map<std::string, Json> prefabs_;  // by content path; null for a file that failed
  size_t objectCount_ = 0;
  bool tooManyReported_ = false;
};

}  // namespace engine
