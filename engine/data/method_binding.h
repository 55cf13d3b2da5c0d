// Bindable methods: the component operations that scene controls call by name. A component lists
// them in its Fields visitor (`v.Method("OpenClose", &Door::OpenClose)`); a binding in scene data
// names the target, the method and at most one argument.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <variant>

#include "engine/core/ref.h"

namespace engine {

class Component;
class GameObject;

enum class ArgKind { None, Int, Float, String, Bool, Object, Component };

using MethodArg = std::variant<std::monostate, int, float, std::string, bool, Ref<GameObject>, Ref<Component>>;

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::type_index componentArg = typeid(void);  // the expected component type for ArgKind::Component
  // Checks that a component argument has the expected type.
  std::function<bool(const Component*)> acceptsComponent;
  std::function<void(Component*, const MethodArg&)> invoke;
};

const char* ArgKindName(ArgKind kind);

}  // namespace engine
