/*
 * Walks live object trees and turns them into JSON. WriteScene prints what DumpScene returns, and
 * DumpScene calls DumpObject for each root, which calls itself for the children. Component fields
 * are read from memory at the offsets held by the type registry and saved by their field ops, with
 * ObjectSaveContext supplying the paths for handles and assets.
 */
#include "engine/data/scene_writer.h"

#include "engine/core/scene.h"
#include "engine/data/asset_cache.h"
#include "engine/data/type_registry.h"

namespace engine {

std::string ObjectSaveContext::PathOf(Handle target) const {
  Object* object = HandleTable::Resolve(target);
  if (!object) return "(destroyed)";
  if (auto* o = dynamic_cast<GameObject*>(object)) return o->Path();
  // A component's path is its object's path plus the type, such as "Canvas/Door#Door". One without
  // an object has no path and ends up as "(unknown)".
  if (auto* c = dynamic_cast<Component*>(object); c && c->gameObject())
    return c->gameObject()->Path() + "#" + c->TypeName();
  return "(unknown)";
}

std::string ObjectSaveContext::AssetPathOf(const void* asset) const {
  std::string path = AssetCache::PathOf(asset);
  return path.empty() ? "(not from a file)" : path;
}

namespace {

// The comparison is against a new object's value, so one that was set explicitly to the default is
// left out as well.
void PutIfChanged(OrderedJson& rect, const char* key, Vec2 value, Vec2 fresh) {
  if (value != fresh) rect[key] = OrderedJson::array({value.x, value.y});
}

OrderedJson DumpRect(const RectTransform& t) {
  static const RectTransform d(nullptr);  // a new object's placement
  OrderedJson rect = OrderedJson::object();
  PutIfChanged(rect, "pos", t.anchoredPosition, d.anchoredPosition);
  PutIfChanged(rect, "size", t.sizeDelta, d.sizeDelta);
  PutIfChanged(rect, "anchorMin", t.anchorMin, d.anchorMin);
  PutIfChanged(rect, "anchorMax", t.anchorMax, d.anchorMax);
  PutIfChanged(rect, "pivot", t.pivot, d.pivot);
  if (t.localEulerAngles.z != d.localEulerAngles.z) rect["rotation"] = t.localEulerAngles.z;
  if (t.localScale != d.localScale)
    rect["scale"] = OrderedJson::array({t.localScale.x, t.localScale.y, t.localScale.z});
  if (t.localZ != d.localZ) rect["z"] = t.localZ;
  return rect;
}

}  // namespace

OrderedJson SceneWriter::DumpObject(const GameObject& object) {
  ObjectSaveContext ctx;
  OrderedJson out = OrderedJson::object();
  out["name"] = object.name;
  if (!object.activeSelf()) out["active"] = false;
  if (object.tag != "Untagged") out["tag"] = object.tag;
  // An object with default placement gives an empty rect, and then the key is not written at all.
  if (OrderedJson rect = DumpRect(object.transform); !rect.empty()) out["rect"] = std::move(rect);
  OrderedJson components = OrderedJson::array();
  for (auto& component : object.components()) {
    OrderedJson entry = {{"type", component->TypeName()}};
    if (!component->enabled()) entry["enabled"] = false;
    const Component& held = *component;  // typeid of a call would evaluate it: name the object first
    // Field offsets count bytes from the start of the Component, so adding one to the component's
    // pointer gives the field's address. A component of an unregistered type is still listed, but
    // without fields.
    if (const TypeInfo* info = TypeRegistry::Of(typeid(held)))
      for (auto& f : info->fields())
        entry[f.name] = OrderedJson(f.ops->save(reinterpret_cast<const char*>(component.get()) + f.offset, ctx));
    components.push_back(std::move(entry));
  }
  if (!components.empty()) out["components"] = std::move(components);
  OrderedJson children = OrderedJson::array();
  for (auto& child : object.children()) children.push_back(DumpObject(*child));
  if (!children.empty()) out["children"] = std::move(children);
  return out;
}

OrderedJson SceneWriter::DumpScene(const Scene& scene) {
  OrderedJson objects = OrderedJson::array();
  for (auto& root : scene.roots()) objects.push_back(DumpObject(*root));
  OrderedJson out = OrderedJson::object();
  // The ordered JSON type keeps keys as they are inserted, so the name has to be set before the
  // objects.
  out["name"] = scene.name();
  out["objects"] = std::move(objects);
  return out;
}

std::string SceneWriter::WriteScene(const Scene& scene) {
  // Replacement keeps a dump printable even if a name holds bytes that are not UTF-8.
  return DumpScene(scene).dump(2, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace engine
