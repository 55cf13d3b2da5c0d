/*
 * Wakes, runs and frees the object trees a scene owns. New trees come in through Adopt or
 * AdoptAll. Components queued by QueueStart get their Start at the head of the next Update, and
 * both passes then walk a snapshot of run lists that are rebuilt when runListDirty_ is set.
 * Destroy only deactivates and marks its target and keeps a handle; FlushDestroyed later calls
 * OnDestroy and frees it. Code that changes the tree or what may run must set runListDirty_, or
 * the passes go on using the old lists.
 */
#include "engine/core/scene.h"

#include "engine/data/type_registry.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  tearingDown_ = true;
  // Cleared before the callbacks below, so that Scene::Active() does not hand them a scene that is
  // being torn down.
  if (active_ == this) active_ = nullptr;
  // Every component hears OnDisable, then OnDestroy, as when each object is destroyed.
  for (auto& root : roots_) {
    root->destroyPending_ = true;
    root->PropagateActive(false);
  }
  // This walk frees nothing; roots_.clear() does that afterwards, so an OnDestroy can still reach
  // objects in other trees.
  for (auto& root : roots_)
    root->ForEachInTree([](GameObject& o) {
      for (auto& c : o.components_)
        if (!c->destroyed_) {
          // Set before the call, so that a component destroying itself again from its own
          // OnDestroy returns early from Destroy.
          c->destroyed_ = true;
          if (c->awoken_) c->OnDestroy();
        }
    });
  roots_.clear();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  return Adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> tree, GameObject* parent) {
  if (parent) return parent->AddChild(std::move(tree));
  GameObject* raw = tree.get();
  raw->parent_ = nullptr;
  roots_.push_back(std::move(tree));
  // The tree is already among the roots and gets its scene before it wakes, so an Awake that
  // searches the scene can find its own tree.
  raw->SetSceneRecursive(this);
  GameObject::StructureChanged();
  runListDirty_ = true;
  raw->PropagateActive(true);
  return raw;
}

void Scene::AdoptAll(std::vector<std::unique_ptr<GameObject>> trees) {
  size_t first = roots_.size();
  for (auto& tree : trees) {
    tree->parent_ = nullptr;
    tree->SetSceneRecursive(this);
    roots_.push_back(std::move(tree));
  }
  GameObject::StructureChanged();
  runListDirty_ = true;
  // By index, because an Awake that creates another root grows roots_ and would invalidate an
  // iterator.
  for (size_t i = first; i < roots_.size(); ++i) roots_[i]->PropagateActive(true);
}

namespace {

// Copies depth first, noting in `remap` which copy stands for which original and in `copied` which
// components need their references fixed. Until RemapFields runs, a copied reference may still
// point into the original tree.
std::unique_ptr<GameObject> CopyTree(const GameObject& original, RefRemap& remap,
                                     std::vector<std::pair<Component*, const std::vector<FieldInfo>*>>& copied) {
  auto copy = std::make_unique<GameObject>(original.name);
  copy->tag = original.tag;
  copy->transform.CopyPlacementFrom(original.transform);
  if (!original.activeSelf()) copy->SetActive(false);
  remap.Add(original.handle(), copy->handle());
  for (auto& component : original.components()) {
    const Component& held = *component;  // typeid of a call would evaluate it: name the object first
    const TypeInfo* info = TypeRegistry::Of(typeid(held));
    if (!info) continue;  // only registered types have fields to copy
    std::unique_ptr<Component> c = info->Create();
    CopyFields(c.get(), component.get(), info->fields());
    c->SetEnabled(component->enabled());
    remap.Add(component->handle(), c->handle());
    copied.emplace_back(c.get(), &info->fields());
    copy->Attach(std::move(c));
  }
  for (auto& child : original.children()) copy->AddChild(CopyTree(*child, remap, copied));
  return copy;
}

}  // namespace

GameObject* Scene::Clone(const GameObject& original, GameObject* parent) {
  RefRemap remap;
  std::vector<std::pair<Component*, const std::vector<FieldInfo>*>> copied;
  std::unique_ptr<GameObject> copy = CopyTree(original, remap, copied);
  // Waits until the whole tree is copied, since a field may refer to an object copied after its
  // holder. It must also come before Adopt, or an Awake could follow a reference into the
  // original.
  for (auto& [component, fields] : copied) RemapFields(component, *fields, remap);
  copy->name += "(Clone)";
  return Adopt(std::move(copy), parent);
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  if (object->parent_ && object->activeSelf_) --object->parent_->shownChildren_;
  object->destroyPending_ = true;
  object->PropagateActive(false);
  // Kept as a handle: if a pending parent is freed first, its child goes with it, and the child's
  // own entry then resolves to null and is skipped.
  pendingDestroyObjects_.push_back(object->handle());
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  // Runs before destroyed_ is set, so the component is disabled while it still counts as live.
  component->RunDisable(true);
  component->destroyed_ = true;
  runListDirty_ = true;
  GameObject::StructureChanged();  // lookups skip it from now on
  pendingDestroyComponents_.push_back(component->handle());
}

std::unique_ptr<GameObject> Scene::DetachFromParent(GameObject* object) {
  auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == object) {
      if (object->parent_ && object->Shown()) --object->parent_->shownChildren_;
      auto owned = std::move(siblings[i]);
      // Erasing keeps the remaining siblings in order, which the passes and the searches by name
      // follow.
      siblings.erase(siblings.begin() + i);
      GameObject::StructureChanged();
      runListDirty_ = true;
      return owned;
    }
  return nullptr;
}

void Scene::DestroyNow(GameObject* object) {
  runListDirty_ = true;
  object->ForEachInTree([](GameObject& o) {
    // By index, so that a component which an OnDestroy adds to this object does not break the loop
    // and is reached too.
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component* c = o.components_[i].get();
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();  // an object never shown never woke, so it has nothing to undo
    }
  });
  // `owned` lasts until the function returns, so the tree is freed only after the OnDestroy calls
  // above have run.
  std::unique_ptr<GameObject> owned = DetachFromParent(object);
}

void Scene::FlushDestroyed() {
  // OnDestroy may destroy more; keep going until nothing is pending.
  while (!pendingDestroyComponents_.empty() || !pendingDestroyObjects_.empty()) {
    // Moved out first, so that a Destroy called from an OnDestroy adds to the member list and not
    // to the one being walked. The outer loop then picks it up.
    auto components = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (Handle h : components) {
      auto* c = static_cast<Component*>(HandleTable::Resolve(h));
      if (!c) continue;
      if (c->awoken_) c->OnDestroy();
      auto& list = c->owner_->components_;
      for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == c) {
          auto owned = std::move(list[i]);
          list.erase(list.begin() + i);
          GameObject::StructureChanged();
          runListDirty_ = true;
          break;
        }
    }
    auto objects = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    for (Handle h : objects)
      if (auto* o = static_cast<GameObject*>(HandleTable::Resolve(h))) DestroyNow(o);
  }
}

// Holds a handle, so a component freed before the next Update resolves to null and its Start is
// skipped.
void Scene::QueueStart(Component* component) { startQueue_.push_back(component->handle()); }

void Scene::CollectRunnable(GameObject& object) {
  if (!object.activeInHierarchy_) return;  // nothing below a hidden object runs
  for (auto& owned : object.components_) {
    Component* c = owned.get();
    if (!c->enabled_ || c->destroyed_) continue;
    if (!c->noUpdate_) updaters_.push_back(c);
    if (!c->noFixedUpdate_) fixedUpdaters_.push_back(c);
  }
  for (auto& child : object.children_) CollectRunnable(*child);
}

void Scene::RebuildRunLists() {
  runListDirty_ = false;
  updaters_.clear();
  fixedUpdaters_.clear();
  for (auto& root : roots_) CollectRunnable(*root);
}

// `list` is one of the run lists itself, so a rebuild refills it before it is copied. Both passes
// share updateSnapshot_, so one must not begin inside the other. The snapshot holds raw pointers,
// which is why FlushDestroyed must not run during a pass.
const std::vector<Component*>& Scene::Snapshot(const std::vector<Component*>& list) {
  if (runListDirty_) RebuildRunLists();
  updateSnapshot_.assign(list.begin(), list.end());
  return updateSnapshot_;
}

// Start has run before a component's first pass, and nothing starts in the middle of a pass, so
// testing started_ when the call comes is the same as testing it when the snapshot was taken.
void Scene::FixedUpdate() {
  for (Component* c : Snapshot(fixedUpdaters_))
    if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
}

void Scene::Update() {
  // Start runs for what was enabled before this frame; what a Start enables starts next frame.
  startSnapshot_.swap(startQueue_);
  startQueue_.clear();
  for (Handle h : startSnapshot_)
    if (auto* c = static_cast<Component*>(HandleTable::Resolve(h))) c->RunStart();
  startSnapshot_.clear();

  // Taken after the Starts, so what they show or hide counts in this frame. A component that a
  // Start has just enabled may be listed, but started_ holds it back until its own Start has run.
  // isActiveAndEnabled() is tested at each call because an earlier Update may have disabled the
  // component.
  for (Component* c : Snapshot(updaters_))
    if (c->started_ && c->isActiveAndEnabled()) c->Update();
}

// "/House/Door/Knob" is split into "House" and "Door/Knob". Root names may repeat, so when one
// "House" lacks the rest, the loop tries the next.
GameObject* Scene::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (auto& root : roots_)
    if (root->name == first) {
      if (rest.empty()) return root.get();
      if (GameObject* found = root->Find(rest)) return found;
    }
  return nullptr;
}

GameObject* Scene::FindByName(std::string_view name, bool includeInactive) const {
  GameObject* found = nullptr;
  for (auto& root : roots_) {
    root->ForEachInTree([&](GameObject& o) {
      // The callback cannot stop the walk, so !found is what keeps the first match from being
      // replaced by a later one.
      if (!found && o.name == name && (includeInactive || o.activeInHierarchy_)) found = &o;
    });
    if (found) break;
  }
  return found;
}

size_t Scene::ObjectCount() const {
  size_t n = 0;
  for (auto& root : roots_) root->ForEachInTree([&](GameObject&) { ++n; });
  return n;
}

}  // namespace engine
