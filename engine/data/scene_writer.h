// SceneWriter: an object tree back to scene JSON, in the format SceneLoader reads. The debug view and
// the linter list objects with it; a dump of a freshly loaded tree loads again to the same tree.
// References are written as absolute paths ("Canvas/Door#Door"), assets by the path they were
// loaded from.
#pragma once

#include <string>

#include "engine/data/load_context.h"

namespace engine {

class GameObject;
class Scene;

// Paths of live objects and components; "(destroyed)" for a target that is gone, and "(not from a
// file)" for an asset made in code.
class ObjectSaveContext : public SaveContext {
 public:
  std::string PathOf(Handle target) const override;
  std::string AssetPathOf(const void* asset) const override;
};

// Keys keep the order of the format (name first, fields as the type lists them).
using OrderedJson = nlohmann::ordered_json;

class SceneWriter {
 public:
  // One object and its subtree. Placement values are written only where they differ from a new
  // object's, so a dump reads like hand-written data.
  static OrderedJson DumpObject(const GameObject& object);
  // { "name": ..., "objects": [...] }
  static OrderedJson DumpScene(const Scene& scene);
  // The scene as indented JSON text.
  static std::string WriteScene(const Scene& scene);
};

}  // namespace engine
