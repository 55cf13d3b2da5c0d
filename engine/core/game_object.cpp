/*
 * Keeps the object tree consistent as nodes move, appear and hide. AddChild and SetParent first
 * settle ownership, the parent link and the count of shown children, and only at the end let
 * PropagateActive run component hooks, so the hooks see the finished tree. Attach wakes a
 * component at once if its object is already active. Find and Path translate between objects and
 * slash-separated names.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(std::string name_) : name(std::move(name_)) {}

// Components go before children: a component's destructor may still look at its children.
GameObject::~GameObject() {
  // Bumped before anything is freed, so pointers cached from this tree already count as stale
  // while the destructors run.
  StructureChanged();
  components_.clear();
  children_.clear();
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

GameObject* GameObject::GetChild(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

int GameObject::GetSiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return int(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto* siblings = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
  if (!siblings) return;
  int from = GetSiblingIndex();
  index = std::clamp(index, 0, int(siblings->size()) - 1);
  if (from == index) return;
  // The index names the final position, with no correction for the gap: in A B C, moving A to 2
  // leaves B C after the erase, and inserting at 2 gives B C A.
  auto self = std::move((*siblings)[from]);
  siblings->erase(siblings->begin() + from);
  siblings->insert(siblings->begin() + index, std::move(self));
  MarkRunListDirty();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void GameObject::MarkRunListDirty() {
  if (scene_) scene_->runListDirty_ = true;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
  GameObject* raw = child.get();
  raw->parent_ = this;
  children_.push_back(std::move(child));
  if (raw->Shown()) ++shownChildren_;
  // The scene must be set before PropagateActive, which treats an object without one as inactive.
  raw->SetSceneRecursive(scene_);
  StructureChanged();
  MarkRunListDirty();
  raw->PropagateActive(activeInHierarchy_);
  return raw;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  // IsChildOf is true for the object itself, so this refuses both the object and its descendants
  // as the new parent; either would close a loop.
  if (newParent == parent_ || (newParent && newParent->IsChildOf(this))) return;
  Vec3 world = transform.position();
  float worldRotation = transform.rotation();
  std::unique_ptr<GameObject> self = scene_ ? scene_->DetachFromParent(this) : nullptr;
  if (!self) return;  // only objects placed in a scene can move
  parent_ = newParent;
  if (newParent && Shown()) ++newParent->shownChildren_;
  if (newParent) newParent->children_.push_back(std::move(self));
  else scene_->roots_.push_back(std::move(self));
  StructureChanged();
  MarkRunListDirty();
  if (worldPositionStays) {
    transform.SetPosition(world);
    transform.SetRotation(worldRotation);
  }
  PropagateActive(newParent ? newParent->activeInHierarchy_ : true);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  // An object awaiting destruction is not Shown whatever its own flag says, so the count must not
  // move.
  if (parent_ && !destroyPending_) {
    if (value) ++parent_->shownChildren_;
    else --parent_->shownChildren_;
  }
  PropagateActive(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
}

void GameObject::PropagateActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && scene_ && !destroyPending_;
  // Showing a parent stops here at a child whose own flag is off, leaving everything below it
  // untouched.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  MarkRunListDirty();
  // Hooks may add or remove components and children, or flip activation again; walk by index and
  // re-check the state at every step.
  for (size_t i = 0; i < components_.size(); ++i) {
    // A hook that flipped activation has already run a nested pass with the new state, so this
    // outdated one stops.
    if (activeInHierarchy_ != now) return;
    Component* c = components_[i].get();
    if (now) c->RunAwakeAndEnable();
    else c->RunDisable(true);
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    if (activeInHierarchy_ != now) return;
    children_[i]->PropagateActive(now);
  }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  StructureChanged();
  MarkRunListDirty();
  if (activeInHierarchy_) raw->RunAwakeAndEnable();
  return raw;
}

Component* GameObject::GetComponentByTypeName(std::string_view type) const {
  for (auto& c : components_)
    if (!c->destroyed_ && c->TypeName() == type) return c.get();
  return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (current && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    // The npos case is split off because npos + 1 wraps to 0 and would hand back the same path for
    // ever.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty steps are skipped, so "a//b/" finds the same object as "a/b".
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      current = current->parent_;
      continue;
    }
    const GameObject* next = nullptr;
    for (auto& child : current->children_)
      if (child->name == step) {
        next = child.get();
        break;
      }
    current = next;
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
  std::string path = name;
  // The root's own name comes first, whereas Find starts below its object, so this string does not
  // fit the root's Find.
  for (const GameObject* o = parent_; o; o = o->parent_) path = o->name + "/" + path;
  return path;
}

}  // namespace engine
