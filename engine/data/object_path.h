// Reference paths of scene data: "CanvasGame/Rooms/1/1a" from the scene root, "./Child", "..",
// "../Sibling/X" from the object that holds the field, and "#Type" at the end to name a component
// ("./Picture#Image", ".#Door").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

struct ObjectPath {
  std::string object;  // the object part ("./Picture")
  std::string type;    // the component type after '#', empty when none
  bool hasType = false;

  // False, with the reason, when the text is not a path.
  static bool Parse(std::string_view text, ObjectPath& out, std::string& why);
  bool relative() const {
    return object == "." || object == ".." || object.rfind("./", 0) == 0 || object.rfind("../", 0) == 0;
  }
};

// Finds the object a path names. Relative paths start at `from`; absolute ones at the `roots` (the
// trees being loaded), then at `scene`'s roots. Null, with the reason, when there is none.
GameObject* ResolveObjectPath(const ObjectPath& path, GameObject* from, const std::vector<GameObject*>& roots,
                              const Scene* scene, std::string& why);

}  // namespace engine
