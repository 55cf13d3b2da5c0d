// The method half of Describer: turns `v.Method("Name", &Type::Name)` into an invocable entry.
#pragma once

#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/data/field_ops.h"

namespace engine {

namespace detail {

// References and const are stripped first, so `const std::string&` and `std::string` both map to
// String. The static_assert condition depends on D, so it fires only for a type that reaches the
// last branch, not whenever the header is compiled.
template <class A>
constexpr ArgKind ArgKindOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
  else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
  else if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<D, GameObject*>) return ArgKind::Object;
  else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Component, std::remove_pointer_t<D>>)
    return ArgKind::Component;
  else
    static_assert(sizeof(D) == 0,
                  "bindable methods take no argument or an int, float, string, bool, object or component");
}

// Unpacks the variant with get_if, so a value of another kind gives null or a default-made D
// instead of an exception.
template <class A>
std::remove_cvref_t<A> ArgValue(const MethodArg& arg) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, GameObject*>) {
    auto* ref = std::get_if<Ref<GameObject>>(&arg);
    return ref ? ref->Get() : nullptr;
  } else if constexpr (std::is_pointer_v<D>) {
    // Component arguments travel as the base Ref<Component>; the dynamic_cast narrows them and
    // turns a component of the wrong type into null.
    auto* ref = std::get_if<Ref<Component>>(&arg);
    return ref ? dynamic_cast<D>(ref->Get()) : nullptr;
  } else {
    auto* v = std::get_if<D>(&arg);
    return v ? *v : D{};
  }
}

}  // namespace detail

template <class C, class R, class... A>
void Describer::Method(const char* name, R (C::*fn)(A...)) {
  static_assert(sizeof...(A) <= 1, "bindable methods take at most one argument");
  // Without a method list there is nothing to collect.
  if (!methods_) return;
  MethodInfo info;
  info.name = name;
  if constexpr (sizeof...(A) == 0) {
    // The static_cast is unchecked: `self` must really be a C.
    info.invoke = [fn](Component* self, const MethodArg&) { (static_cast<C*>(self)->*fn)(); };
  } else {
    using Arg = std::tuple_element_t<0, std::tuple<A...>>;
    info.arg = detail::ArgKindOf<Arg>();
    // Has to be `if constexpr`: Target would make no valid dynamic_cast for an int or a string.
    if constexpr (detail::ArgKindOf<Arg>() == ArgKind::Component) {
      using Target = std::remove_pointer_t<std::remove_cvref_t<Arg>>;
      info.componentArg = typeid(Target);
      // A null component is refused too, since a dynamic_cast of null gives null.
      info.acceptsComponent = [](const Component* c) { return dynamic_cast<const Target*>(c) != nullptr; };
    }
    info.invoke = [fn](Component* self, const MethodArg& arg) {
      (static_cast<C*>(self)->*fn)(detail::ArgValue<Arg>(arg));
    };
  }
  methods_->push_back(std::move(info));
}

}  // namespace engine
