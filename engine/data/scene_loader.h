// SceneLoader: reads scene and prefab files into GameObject trees.
//
// A scene file:   { "name": "Stage", "objects": [ OBJECT, ... ] }
// A prefab file:  OBJECT (one root object)
// An OBJECT:      { "name": "Door", "active": true, "tag": "Untagged",
//                   "rect": { "pos": [x, y], "size": [w, h], "anchorMin": [x, y], "anchorMax": [x, y],
//                             "pivot": [x, y], "rotation": degrees, "scale": [x, y(, z)], "z": z },
//                   "components": [ { "type": "Image", "enabled": true, FIELD: VALUE, ... } ],
//                   "children": [ OBJECT, ... ] }
//                 or a prefab instance { "prefab": "prefabs/Door.json", "name": ..., "active": ...,
//                   "tag": ..., "rect": {...}, "components": [...], "children": [...] }: the prefab's
//                   root with those keys overriding it and those components and children appended.
//
// The trees are built offline, then every reference is resolved; a load with any problem is refused
// whole (no trees), with every problem listed. Nothing wakes here: the caller places the trees in a
// scene (Scene::AdoptAll), which runs their lifecycle.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Scene;

struct SceneLoadResult {
  std::string name;                                // the scene's name ("" for a prefab)
  std::vector<std::unique_ptr<GameObject>> roots;  // empty when refused
  std::vector<std::string> problems;               // "FILE: OBJECT/PATH #Type field "name": ..."
  bool ok() const { return problems.empty(); }
};

class SceneLoader {
 public:
  // A scene file by its path under the content root ("scenes/1_stage.json").
  static SceneLoadResult LoadSceneFile(const std::string& contentPath);
  // Scene JSON from memory; `fileName` names it in messages.
  static SceneLoadResult LoadSceneText(std::string_view text, const std::string& fileName);

  // A prefab file by its path under the content root: one root. Absolute paths in it that do not
  // name its own root are looked up in `scene` (the scene it will join), when given.
  static SceneLoadResult LoadPrefabFile(const std::string& contentPath, const Scene* scene = nullptr);
  static SceneLoadResult LoadPrefabText(std::string_view text, const std::string& fileName,
                                        const Scene* scene = nullptr);

  // A rule that spans the objects of a scene (the game's start-up order, say): given the built roots,
  // it returns its problems, each naming the objects involved. A scene with any is refused like one
  // with a bad field; the loader adds the file name. Runs for scenes, not for prefabs.
  using SceneCheck = std::function<std::vector<std::string>(const std::vector<GameObject*>& roots)>;
  static void AddSceneCheck(SceneCheck check);

  // Loads a scene file and wakes it in a new Scene. Null, with the problems, when refused.
  static std::unique_ptr<Scene> LoadScene(const std::string& contentPath, int buildIndex,
                                          std::vector<std::string>& problems);
};

}  // namespace engine
