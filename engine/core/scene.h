// Scene: owns a tree of GameObjects (the roots, in document order) and drives their lifecycle.
// Structure changes during a pass are safe: Update walks a snapshot, and destruction waits for the
// end of the frame (FlushDestroyed), so a pointer taken this frame stays valid until then.
//
// The passes walk lists of the components that can run (enabled, on active objects, of a type with
// an Update or FixedUpdate of its own), in tree order. Every change that could alter them (showing,
// hiding, enabling, adding, moving, destroying) only marks them stale; the next pass rebuilds them,
// walking active objects alone, so a frame in which nothing changed walks nothing else, and hidden
// subtrees never cost anything.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name = "Scene", int buildIndex = -1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  // A new empty object, active, at the end of `parent`'s children (or of the roots).
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Places a tree built outside any scene; its objects wake in document order if they end up active.
  GameObject* Adopt(std::unique_ptr<GameObject> tree, GameObject* parent = nullptr);
  // Adopts several trees, then wakes them together: every Awake and OnEnable of all of them runs
  // before anything else happens (a scene load).
  void AdoptAll(std::vector<std::unique_ptr<GameObject>> trees);

  // Deep copy of `original`'s subtree with its components' serialised fields. "(Clone)" is appended
  // to the root's name; references that pointed inside the subtree point at the copies. The copy is
  // placed under `parent` (null: beside nothing, a root) and its lifecycle runs as for a new object.
  GameObject* Clone(const GameObject& original, GameObject* parent = nullptr);

  // Deferred to the end of the frame; the object is deactivated at once and finishes then.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Frees what Destroy marked. The frame loop calls this once per frame after end-of-frame routines.
  void FlushDestroyed();

  // The frame's component passes.
  void FixedUpdate();
  void Update();

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // "Root/Child/Grandchild" from the roots, by name.
  GameObject* Find(std::string_view path) const;
  // The first object with this name in document order.
  GameObject* FindByName(std::string_view name, bool includeInactive = true) const;

  template <class T>
  T* FindComponent(bool includeInactive = true) const {
    for (auto& root : roots_)
      if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = true) const {
    std::vector<T*> out;
    for (auto& root : roots_) {
      auto part = root->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }

  size_t ObjectCount() const;

  // The scene the frame loop runs (null when none).
  static Scene* Active() { return active_; }
  static void SetActive(Scene* scene) { active_ = scene; }

 private:
  friend class GameObject;
  friend class Component;

  void QueueStart(Component* component);
  void RebuildRunLists();
  void CollectRunnable(GameObject& object);
  // The pass's own copy of `list`, so that what the pass changes takes effect next pass.
  const std::vector<Component*>& Snapshot(const std::vector<Component*>& list);
  std::unique_ptr<GameObject> DetachFromParent(GameObject* object);
  void DestroyNow(GameObject* object);

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Handle> startQueue_;
  std::vector<Handle> pendingDestroyObjects_;
  std::vector<Handle> pendingDestroyComponents_;
  std::vector<Component*> updaters_;       // may have an Update
  std::vector<Component*> fixedUpdaters_;  // may have a FixedUpdate
  bool runListDirty_ = true;
  std::vector<Component*> updateSnapshot_;
  std::vector<Handle> startSnapshot_;
  bool tearingDown_ = false;

  static inline Scene* active_ = nullptr;
};

}  // namespace engine
