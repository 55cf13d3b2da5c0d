/*
 * Turns one JSON object entry into a GameObject tree, recursing through children and prefab
 * references. Build checks the entry and either fills a fresh object or hands over to
 * BuildInstance, which builds the prefab's root through Build again and then lays the instance's
 * own keys on top with ApplyKeys. They share ctx_, whose current object, component and field name
 * place a problem, so steps that go down into a subtree point it back afterwards. The recursion
 * also shares prefabStack_, which reveals cycles, and prefabs_, which keeps parsed files.
 */
#include "engine/data/object_builder.h"

#include <algorithm>

#include "engine/data/content_path.h"
#include "engine/data/json_reader.h"
#include "engine/data/type_registry.h"

namespace engine {

namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// An empty parent adds no slash, so a root's path is its bare name.
std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

bool IsOneOf(const std::string& key, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}

// Loads one value with the field ops of its type, naming it in messages as `name`.
template <class F>
void LoadValue(const Json& json, F& value, const char* name, SceneLoadContext& ctx) {
  ctx.PushField(name);
  FieldOpsFor<F>().load(json, &value, ctx);
  ctx.PopField();
}

}  // namespace

std::string ObjectBuilder::DisplayName(const std::string& contentPath) { return ContentPath::File(contentPath); }

std::unique_ptr<GameObject> ObjectBuilder::Build(const Json& json, const std::string& file,
                                                 const std::string& parentPath, const std::string& label, int depth,
                                                 const std::string* forcedName) {
  // The name is not known yet, so the label stands in for it: a problem here is placed at, say,
  // "Rooms/children[2]".
  ctx_.SetObject(file, JoinPath(parentPath, label), nullptr);
  if (!json.is_object()) {
    Problem("expected an object {\"name\": ..., \"components\": [...]}, got " + DescribeJson(json));
    return nullptr;
  }
  // Roots have depth 0, so depths 0 to 63 are accepted. A prefab's root is built at the depth of
  // its instance, so expanding a prefab adds no level by itself.
  if (depth >= MAX_OBJECT_DEPTH) {
    Problem("objects nested deeper than " + std::to_string(MAX_OBJECT_DEPTH) + " levels");
    return nullptr;
  }
  // An instance counts twice, once for its own entry and once when Build runs on the prefab's
  // root. Past the limit every further entry fails here, hence the flag that keeps the message to
  // one.
  if (++objectCount_ > MAX_OBJECTS) {
    if (!tooManyReported_) Problem("more than " + std::to_string(MAX_OBJECTS) + " objects in one load");
    tooManyReported_ = true;
    return nullptr;
  }
  if (json.contains("prefab")) return BuildInstance(json, file, parentPath, label, depth, forcedName);

  std::string name = label;
  if (!json.contains("name")) Problem("missing \"name\"");
  else LoadValue(json["name"], name, "name", ctx_);
  // Replaces the name only after the entry's own was loaded, so problems with a prefab's own
  // "name" still show up.
  if (forcedName) name = *forcedName;
  if (name.find_first_of("/#") != std::string::npos)
    Problem("name " + Quote(name) + " cannot hold '/' or '#': no path could reach the object");
  std::string path = JoinPath(parentPath, name);
  auto object = std::make_unique<GameObject>(name);
  ctx_.SetObject(file, path, object.get());
  // An unknown key is reported but does not stop the build, so one load can show the problems of
  // the whole tree.
  for (auto& [key, value] : json.items())
    if (!IsOneOf(key, {"name", "active", "tag", "rect", "components", "children"}))
      Problem("unknown key " + Quote(key) + " (expected name, active, tag, rect, components, children or prefab)");
  ApplyKeys(*object, json, file, path, depth);
  return object;
}

// Builds the prefab's tree first, then applies the instance's keys to its root. Tag, active and
// rect values replace what the prefab set, while components and children are added to those it
// already has.
std::unique_ptr<GameObject> ObjectBuilder::BuildInstance(const Json& json, const std::string& file,
                                                         const std::string& parentPath, const std::string& label,
                                                         int depth, const std::string* forcedName) {
  const Json& ref = json["prefab"];
  // A forced name comes first: it arrives when the root of a prefab file is itself an instance,
  // and the outermost instance's name must reach the innermost root. With no name at all, the
  // label serves only for messages and the prefab's own name stands.
  bool named = forcedName || (json.contains("name") && json["name"].is_string());
  std::string instanceName = forcedName ? *forcedName : named ? json["name"].get<std::string>() : label;
  std::string path = JoinPath(parentPath, instanceName);
  ctx_.SetObject(file, path, nullptr);
  for (auto& [key, value] : json.items())
    if (!IsOneOf(key, {"prefab", "name", "active", "tag", "rect", "components", "children"}))
      Problem("unknown key " + Quote(key) +
              " in a prefab instance (expected prefab, name, active, tag, rect, "
              "components or children)");
  if (json.contains("name") && !json["name"].is_string()) {
    std::string ignored;
    LoadValue(json["name"], ignored, "name", ctx_);
  }

  std::string why;
  const Json* prefab = nullptr;
  std::string prefabPath = ref.is_string() ? ref.get<std::string>() : std::string();
  ctx_.PushField("prefab");
  if (!ref.is_string()) {
    Problem("expected the path of a prefab file, got " + DescribeJson(ref));
  } else if (!ContentPath::Check(prefabPath, why)) {
    Problem(why);
  } else if (auto cycle = std::find(prefabStack_.begin(), prefabStack_.end(), prefabPath);
             cycle != prefabStack_.end()) {
    std::string chain;
    for (auto it = cycle; it != prefabStack_.end(); ++it) chain += *it + " -> ";
    Problem("prefab cycle: " + chain + prefabPath);
  } else if (!(prefab = Prefab(prefabPath, why))) {
    Problem(why);
  }
  ctx_.PopField();
  if (!prefab) return nullptr;

  // The instance's name wins over the prefab's, so messages about the prefab's contents already
  // use the object's final path.
  prefabStack_.push_back(prefabPath);
  std::unique_ptr<GameObject> object =
      Build(*prefab, DisplayName(prefabPath), parentPath, label, depth, named ? &instanceName : nullptr);
  // Popped before the null check, so a failed build leaves the stack balanced for the siblings
  // that follow.
  prefabStack_.pop_back();
  if (!object) return nullptr;
  // The build moved the context into the prefab's file. It goes back to the instance's file, under
  // the name the root really got, before the instance's keys are read.
  path = JoinPath(parentPath, object->name);
  ctx_.SetObject(file, path, object.get());
  ApplyKeys(*object, json, file, path, depth);
  return object;
}

void ObjectBuilder::ApplyKeys(GameObject& object, const Json& json, const std::string& file, const std::string& path,
                              int depth) {
  if (json.contains("active")) {
    bool active = true;
    LoadValue(json["active"], active, "active", ctx_);
    // SetActive is skipped when the object is already active. The second branch matters for an
    // instance whose prefab is inactive: "active": true switches it back on.
    if (!active) object.SetActive(false);
    else if (!object.activeSelf()) object.SetActive(true);
  }
  if (json.contains("tag")) LoadValue(json["tag"], object.tag, "tag", ctx_);
  if (json.contains("rect")) ApplyRect(object, json["rect"]);
  if (json.contains("components")) AddComponents(object, json["components"]);
  if (json.contains("children")) AddChildren(object, json["children"], file, path, depth);
}

void ObjectBuilder::ApplyRect(GameObject& object, const Json& rect) {
  ctx_.PushField("rect");
  if (!rect.is_object()) {
    Problem("expected {\"pos\": [x, y], \"size\": [w, h], ...}, got " + DescribeJson(rect));
    ctx_.PopField();
    return;
  }
  RectTransform& t = object.transform;
  // Only the keys present are written, so an instance that gives just "pos" keeps the prefab's
  // size, anchors and the rest.
  for (auto& [key, value] : rect.items()) {
    if (key == "pos") LoadValue(value, t.anchoredPosition, "pos", ctx_);
    else if (key == "size") LoadValue(value, t.sizeDelta, "size", ctx_);
    else if (key == "anchorMin") LoadValue(value, t.anchorMin, "anchorMin", ctx_);
    else if (key == "anchorMax") LoadValue(value, t.anchorMax, "anchorMax", ctx_);
    else if (key == "pivot") LoadValue(value, t.pivot, "pivot", ctx_);
    else if (key == "rotation") LoadValue(value, t.localEulerAngles.z, "rotation", ctx_);
    else if (key == "scale") LoadValue(value, t.localScale, "scale", ctx_);
    else if (key == "z") LoadValue(value, t.localZ, "z", ctx_);
    else
      Problem("unknown key " + Quote(key) + " (expected pos, size, anchorMin, anchorMax, pivot, rotation, scale, z)");
  }
  ctx_.PopField();
}

void ObjectBuilder::AddComponents(GameObject& object, const Json& list) {
  if (!list.is_array()) {
    ctx_.PushField("components");
    Problem("expected a list of components, got " + DescribeJson(list));
    ctx_.PopField();
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    // Cleared for each entry, or a problem with this one would be put down to the component before
    // it.
    ctx_.SetComponent("");
    ctx_.PushField("components[" + std::to_string(i) + "]");
    const TypeInfo* info = nullptr;
    if (!entry.is_object()) Problem("expected a component {\"type\": NAME, ...}, got " + DescribeJson(entry));
    else if (!entry.contains("type") || !entry["type"].is_string())
      Problem("a component needs \"type\": its type name");
    else if (!(info = TypeRegistry::Find(entry["type"].get<std::string>())))
      Problem("unknown component type " + Quote(entry["type"].get<std::string>()));
    ctx_.PopField();
    // A null info marks an unusable entry; it is skipped and the rest of the list still loads.
    if (!info) continue;

    std::unique_ptr<Component> component = info->Create();
    ctx_.SetComponent(info->name());
    for (auto& [key, value] : entry.items()) {
      if (key == "type") continue;
      // Handled here for every component type, ahead of the field lookup, so a registered field
      // called "enabled" would not be reached from JSON.
      if (key == "enabled") {
        bool enabled = true;
        LoadValue(value, enabled, "enabled", ctx_);
        component->SetEnabled(enabled);
        continue;
      }
      const FieldInfo* field = info->FindField(key);
      if (!field) {
        std::string names;
        for (auto& f : info->fields()) names += (names.empty() ? "" : ", ") + f.name;
        Problem("unknown field " + Quote(key) + " (" + info->name() + " has " + (names.empty() ? "no fields" : names) +
                ")");
        continue;
      }
      ctx_.PushField(key);
      // The offset is added to the address of the Component base, so it must have been measured
      // from there, and the ops must belong to the field's real type: nothing checks either at
      // this point.
      field->ops->load(value, reinterpret_cast<char*>(component.get()) + field->offset, ctx_);
      ctx_.PopField();
    }
    // Attached only after its fields are loaded, so the object receives a filled-in component.
    object.Attach(std::move(component));
  }
  ctx_.SetComponent("");
}

void ObjectBuilder::AddChildren(GameObject& object, const Json& list, const std::string& file, const std::string& path,
                                int depth) {
  if (!list.is_array()) {
    ctx_.PushField("children");
    Problem("expected a list of objects, got " + DescribeJson(list));
    ctx_.PopField();
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    // The index counts entries in the file, not children built: a failed entry is dropped without
    // shifting the labels of later ones.
    auto child = Build(list[i], file, path, "children[" + std::to_string(i) + "]", depth + 1);
    if (child) object.AddChild(std::move(child));
  }
  // Each child's Build pointed the context at itself or its descendants; this returns it to the
  // parent.
  ctx_.SetObject(file, path, &object);
}

// Parses each file once and caches failures as null, so a broken file's own problems are listed
// once while each instance of it still gets a short `why`. The returned pointer goes into a
// std::map, whose elements stay put when nested prefabs add entries during the build that is
// reading it.
const Json* ObjectBuilder::Prefab(const std::string& contentPath, std::string& why) {
  bool exists = ContentPath::Exists(contentPath);
  auto it = prefabs_.find(contentPath);
  if (it == prefabs_.end()) {
    Json json;
    std::string file = DisplayName(contentPath);
    // `json` starts out null and a missing file skips the read, so it is cached as null as well.
    if (exists && JsonReader::ReadFile(ContentPath::File(contentPath), file, json, problems_) && !json.is_object()) {
      problems_.push_back(file + ": a prefab file holds one object {\"name\": ..., \"components\": [...]}, got " +
                          DescribeJson(json));
      json = nullptr;
    }
    it = prefabs_.emplace(contentPath, std::move(json)).first;
  }
  if (!it->second.is_null()) return &it->second;
  why = exists ? "prefab " + Quote(contentPath) + " cannot be used (see its problems)"
               : "no prefab file " + Quote(contentPath);
  return nullptr;
}

}  // namespace engine
