// Event: what a control does when it fires (a button's onClick, a trigger's pointer events): the
// authored calls in order, then listeners added by code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/method_binding.h"

namespace engine {

class GameObject;

struct Event {
  struct Call {
    Ref<Component> target;         // the component whose method runs
    Ref<GameObject> targetObject;  // for the object's own methods (SetActive)
    const MethodInfo* method = nullptr;
    MethodArg arg;
    std::string targetPath;  // as authored, for listing
    std::string methodName;
  };

  std::vector<Call> calls;
  std::vector<std::function<void()>> listeners;

  void AddListener(std::function<void()> f) { listeners.push_back(std::move(f)); }
  void RemoveAllListeners() { listeners.clear(); }
  // A call whose target was destroyed is skipped; the rest still run.
  void Invoke() const;
  bool empty() const { return calls.empty() && listeners.empty(); }
};

}  // namespace engine
