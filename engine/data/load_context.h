// What a field needs from the loader while it reads itself from scene data. The loader resolves
// references after every object of the file exists, so Ref fields hand their path over instead of
// resolving it on the spot.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"

namespace engine {

using Json = nlohmann::json;
struct Event;
class GameObject;
class Component;

// Finds the target of a reference of one declared type: an object, or a component of that type on
// the object (null when the object has none).
using RefResolver = std::function<Object*(GameObject* object, Component* namedComponent)>;

class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // A problem with the current field; the loader adds the file, the object path and the field name.
  virtual void Error(const std::string& message) = 0;
  // Narrows the field that messages name while a record or a list entry loads ("wires[1].to").
  virtual void PushField(std::string_view name) {}
  virtual void PopField() {}
  // Asks for `slot` to be set to the object or component at `path` once every object exists.
  // `typeName` is the declared type, for messages.
  virtual void DeferRef(const std::string& path, Handle* slot, std::string typeName, RefResolver resolve) = 0;
  virtual void LoadEvent(const Json& json, Event& event) = 0;
  // An asset by its path under content/, shared between every field that names the same file.
  virtual std::shared_ptr<void> LoadAsset(
      std::string_view typeKey, const std::string& path,
      const std::function<std::shared_ptr<void>(const std::string& path, std::string& error)>& load) = 0;
};

// What a field needs while it writes itself out (listing, debug view, scene export).
class SaveContext {
 public:
  virtual ~SaveContext() = default;
  virtual std::string PathOf(Handle target) const = 0;
  virtual std::string AssetPathOf(const void* asset) const = 0;
};

}  // namespace engine
