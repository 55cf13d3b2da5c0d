// The type registry: every component type that scene data can name registers itself once, from its
// own .cpp file:
//
//   ESCAPE_REGISTER_COMPONENT(Door);
//   ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::ShellAnimation, "BeachHouse.ShellAnimation");
//
// Field and method tables are built on first use, from a default-constructed instance, so static
// initialisation order never matters.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/data/field_ops.h"

namespace engine {

class TypeInfo {
 public:
  TypeInfo(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create,
           std::function<void(Component*, std::vector<FieldInfo>*, std::vector<MethodInfo>*)> describe)
      : name_(std::move(name)), type_(type), create_(std::move(create)), describe_(std::move(describe)) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  std::unique_ptr<Component> Create() const { return create_(); }
  const std::vector<FieldInfo>& fields() const;
  const std::vector<MethodInfo>& methods() const;
  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;
  // The field table of a live instance (equal to fields(); kept for callers holding an instance).
  void Describe(Component* instance, std::vector<FieldInfo>* fields, std::vector<MethodInfo>* methods) const {
    describe_(instance, fields, methods);
  }

 private:
  void EnsureDescribed() const;

  std::string name_;
  std::type_index type_;
  std::function<std::unique_ptr<Component>()> create_;
  std::function<void(Component*, std::vector<FieldInfo>*, std::vector<MethodInfo>*)> describe_;
  mutable bool described_ = false;
  mutable std::vector<FieldInfo> fields_;
  mutable std::vector<MethodInfo> methods_;
};

class TypeRegistry {
 public:
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Of(const std::type_info& type);
  static const std::vector<std::unique_ptr<TypeInfo>>& All();

  template <class T>
  static bool Register(std::string name) {
    return Add(std::make_unique<TypeInfo>(
        std::move(name), typeid(T), [] { return std::unique_ptr<Component>(new T()); },
        [](Component* c, std::vector<FieldInfo>* fields, std::vector<MethodInfo>* methods) {
          T* self = static_cast<T*>(c);
          Describer d(self, fields, methods);
          self->Fields(d);
        }));
  }

 private:
  static bool Add(std::unique_ptr<TypeInfo> info);
};

// The field table of a component's own type (empty for unregistered types).
const std::vector<FieldInfo>& FieldsOf(const Component& component);

}  // namespace engine

#define ESCAPE_CONCAT_INNER(a, b) a##b
#define ESCAPE_CONCAT(a, b) ESCAPE_CONCAT_INNER(a, b)
#define ESCAPE_REGISTER_COMPONENT_AS(Type, Name) \
  static const bool ESCAPE_CONCAT(escapeRegistered_, __LINE__) = ::engine::TypeRegistry::Register<Type>(Name)
#define ESCAPE_REGISTER_COMPONENT(Type) ESCAPE_REGISTER_COMPONENT_AS(Type, #Type)
