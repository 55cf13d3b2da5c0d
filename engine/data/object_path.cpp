/*
 * Parses reference paths and walks them through the object tree. Parse splits off the '#' type and
 * rejects malformed text, so ResolveObjectPath can rely on an object part with no empty steps.
 * Resolving handles only that object part; the type is left to the caller.
 */
#include "engine/data/object_path.h"

#include "engine/core/scene.h"

namespace engine {

namespace {

// Keeps empty steps, so "a//b" gives "a", "" and "b" and Parse can reject it. There is at least
// one step even without a slash, which makes steps[0] valid. The views point into `path`, which
// must outlive them.
std::vector<std::string_view> Steps(std::string_view path) {
  std::vector<std::string_view> steps;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    steps.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return steps;
}

// Among children with the same name the first one wins.
GameObject* ChildNamed(const GameObject* parent, std::string_view name) {
  for (auto& child : parent->children())
    if (child->name == name) return child.get();
  return nullptr;
}

}  // namespace

bool ObjectPath::Parse(std::string_view text, ObjectPath& out, std::string& why) {
  out = {};
  if (text.empty()) {
    why = "empty path (null, or leave the field out, for no reference)";
    return false;
  }
  size_t hash = text.find('#');
  std::string_view object = text.substr(0, hash);
  if (hash != std::string_view::npos) {
    out.hasType = true;
    out.type = std::string(text.substr(hash + 1));
    if (out.type.empty() || out.type.find_first_of("#/") != std::string::npos) {
      why = "\"" + std::string(text) + "\" is not a path: expected a component type after '#'";
      return false;
    }
  }
  // Drops one leading slash, so "/A/B" equals "A/B", while "//A" keeps an empty step and fails
  // below.
  if (!object.empty() && object.front() == '/') object.remove_prefix(1);
  if (object.empty()) {
    why = "\"" + std::string(text) + "\" is not a path: expected an object before '#' (\".\" for this one)";
    return false;
  }
  for (std::string_view step : Steps(object))
    if (step.empty()) {
      why = "\"" + std::string(text) + "\" is not a path: empty step between slashes";
      return false;
    }
  out.object = std::string(object);
  return true;
}

GameObject* ResolveObjectPath(const ObjectPath& path, GameObject* from, const std::vector<GameObject*>& roots,
                              const Scene* scene, std::string& why) {
  auto steps = Steps(path.object);
  GameObject* current = nullptr;
  size_t first = 0;
  if (path.relative()) {
    current = from;
  } else {
    // The trees being loaded come first, so they hide scene roots of the same name.
    for (GameObject* root : roots)
      if (root->name == steps[0]) {
        current = root;
        break;
      }
    if (!current && scene)
      for (auto& root : scene->roots())
        if (root->name == steps[0]) {
          current = root.get();
          break;
        }
    // The root used up step 0. A relative path keeps it, since its "." or ".." is handled in the
    // loop: "../Sibling/X" climbs once, then goes down twice.
    first = 1;
  }
  // Stops as soon as a step finds nothing, leaving `current` null for the message below.
  for (size_t i = first; current && i < steps.size(); ++i) {
    if (steps[i] == ".") continue;
    if (steps[i] == "..") {
      if (!current->parent()) {
        why = "no object at \"" + path.object + "\" (it climbs above the root \"" + current->name + "\")";
        return nullptr;
      }
      current = current->parent();
      continue;
    }
    current = ChildNamed(current, steps[i]);
  }
  if (!current) why = "no object at \"" + path.object + "\"";
  return current;
}

}  // namespace engine
