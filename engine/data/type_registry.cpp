/*
 * Keeps the registered component types and finds them by name or by C++ type, with null for no
 * match. The `types` list owns the entries and both maps point into it. A type's fields and
 * methods are worked out only when first asked for, through EnsureDescribed.
 */
#include "engine/data/type_registry.h"

#include <unordered_map>

namespace engine {

namespace {
struct Registry {
  std::vector<std::unique_ptr<TypeInfo>> types;
  std::unordered_map<std::string_view, TypeInfo*> byName;
  std::unordered_map<std::type_index, TypeInfo*> byType;
};
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

void TypeInfo::EnsureDescribed() const {
  if (described_) return;
  // Set before the work starts, so a request for the lists from within create_ or describe_
  // returns at once instead of recursing. The prototype is destroyed when this function ends.
  described_ = true;
  std::unique_ptr<Component> prototype = create_();
  describe_(prototype.get(), &fields_, &methods_);
}

const std::vector<FieldInfo>& TypeInfo::fields() const {
  EnsureDescribed();
  return fields_;
}

const std::vector<MethodInfo>& TypeInfo::methods() const {
  EnsureDescribed();
  return methods_;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (auto& f : fields())
    if (f.name == name) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
  for (auto& m : methods())
    if (m.name == name) return &m;
  return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto& r = TheRegistry();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Of(const std::type_info& type) {
  auto& r = TheRegistry();
  auto it = r.byType.find(std::type_index(type));
  return it == r.byType.end() ? nullptr : it->second;
}

const std::vector<std::unique_ptr<TypeInfo>>& TypeRegistry::All() { return TheRegistry().types; }

bool TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
  auto& r = TheRegistry();
  TypeInfo* raw = info.get();
  r.types.push_back(std::move(info));
  // A repeated name replaces the earlier entry here, while emplace below keeps the first entry for
  // a repeated type.
  r.byName[raw->name()] = raw;
  r.byType.emplace(raw->type(), raw);
  return true;
}

const std::vector<FieldInfo>& FieldsOf(const Component& component) {
  // Gives unregistered types an empty list that is valid to return by reference.
  static const std::vector<FieldInfo> none;
  const TypeInfo* info = TypeRegistry::Of(typeid(component));
  return info ? info->fields() : none;
}

}  // namespace engine
