// GameObject: a named node of the scene tree. Every object carries a RectTransform (every object is
// a UI object) and owns its components and children; the scene owns the roots.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  RectTransform transform{this};

  Scene* scene() const { return scene_; }
  GameObject* parent() const { return parent_; }
  GameObject* root();
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // Moves this object under `parent` (null: a root of its scene) at the end of its children.
  // By default the local placement is kept (the object moves with its new parent); with
  // worldPositionStays it keeps its place on screen. Activation follows the new parent.
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  // Appends a child built outside the tree (loading, cloning); it wakes if it ends up active.
  GameObject* AddChild(std::unique_ptr<GameObject> child);
  bool IsChildOf(const GameObject* ancestor) const;  // true for itself too

  bool activeSelf() const { return activeSelf_; }
  // Children that are active themselves and not being destroyed: a walk that meets this many can
  // stop, and one under an object with none never looks at its (hidden) children.
  size_t shownChildCount() const { return shownChildren_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  // "a/b/c" below this object, by name, first match at each step.
  GameObject* Find(std::string_view path) const;
  // This object's path from the scene root: "CanvasGame/Rooms/1".
  std::string Path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  // Adds an already created component (used by the loader, which creates by type name).
  Component* Attach(std::unique_ptr<Component> component);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  Component* GetComponentByTypeName(std::string_view type) const;

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  // Visits this object and its descendants, parents before children, in sibling order.
  template <class F>
  void ForEachInTree(F&& f) {
    f(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(f);
  }

  bool destroyPending() const { return destroyPending_; }

  // Grows whenever any object gains or loses a component, or any object moves in (or out of) a
  // tree. What caches pointers found by walking the tree (a button's canvas groups) keeps the
  // version it looked at and looks again when it has moved on.
  static uint64_t StructureVersion() { return structureVersion_; }

 private:
  friend class Scene;
  friend class Component;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : children_) child->CollectInChildren(out, includeInactive);
  }

  void SetSceneRecursive(Scene* scene);
  bool Shown() const { return activeSelf_ && !destroyPending_; }
  // The scene's list of what runs each frame no longer matches the tree.
  void MarkRunListDirty();
  static void StructureChanged() { ++structureVersion_; }
  // Recomputes activeInHierarchy below a change and runs the hooks of what changed.
  void PropagateActive(bool parentActive);

  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // true only once placed in a scene under active parents
  bool destroyPending_ = false;
  size_t shownChildren_ = 0;

  static inline uint64_t structureVersion_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
