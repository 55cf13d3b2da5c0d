// SceneLoadContext: what the fields of one load run report to and defer to. It collects every
// problem as "FILE: OBJECT/PATH #Type field "name": what was expected", keeps the references and
// event bindings until every object of the run exists, then resolves them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/field_ops.h"
#include "engine/data/load_context.h"

namespace engine {

class Scene;

class SceneLoadContext : public LoadContext {
 public:
  explicit SceneLoadContext(std::vector<std::string>& problems) : problems_(problems) {}

  // Where the next messages point: the file, the object's path and the object itself (the start of
  // relative paths). Clears the component and the field.
  void SetObject(std::string file, std::string objectPath, GameObject* holder);
  // The component whose fields load next ("" for the object's own keys).
  void SetComponent(std::string typeName) { site_.component = std::move(typeName); }
  const std::string& file() const { return site_.file; }
  const std::string& objectPath() const { return site_.objectPath; }

  void Error(const std::string& message) override;
  void PushField(std::string_view name) override;
  void PopField() override;
  void DeferRef(const std::string& path, Handle* slot, std::string typeName, RefResolver resolve) override;
  void LoadEvent(const Json& json, Event& event) override;
  std::shared_ptr<void> LoadAsset(
      std::string_view typeKey, const std::string& path,
      const std::function<std::shared_ptr<void>(const std::string& path, std::string& error)>& load) override;

  // Resolves what was deferred. Absolute paths start at `roots` (the trees of this run), then at the
  // roots of `scene` when one is given.
  void ResolveDeferred(const std::vector<GameObject*>& roots, const Scene* scene);

 private:
  struct Site {
    std::string file;
    std::string objectPath;
    std::string component;
    std::string field;
    GameObject* holder = nullptr;
  };
  struct DeferredRef {
    Site site;
    std::string path;
    Handle* slot;
    std::string typeName;
    RefResolver resolve;
  };
  struct DeferredCall {
    Site site;
    Event* event;
    size_t index;
    Json arg;
  };

  Site Current() const;
  void Report(const Site& site, const std::string& message);
  // The object or component `text` names, or null after reporting why. `wantsObject`: a GameObject
  // is expected, so a "#Type" path is refused.
  Object* ResolveTarget(const Site& site, const std::string& text, const std::string& typeName, bool wantsObject,
                        const RefResolver& pick);
  void ResolveCall(const DeferredCall& deferred);
  bool ReadArg(const Site& site, const Event::Call& call, const MethodInfo& method, const Json& arg, MethodArg& out);

  std::vector<std::string>& problems_;
  Site site_;
  std::vector<std::string> fieldStack_;
  std::vector<DeferredRef> refs_;
  std::vector<DeferredCall> calls_;
  const std::vector<GameObject*>* roots_ = nullptr;
  const Scene* scene_ = nullptr;
};

// The method that turns an object on or off, bound when an event's target names no component.
const MethodInfo& ObjectSetActiveMethod();

}  // namespace engine
