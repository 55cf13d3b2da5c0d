/*
 * Turns enabling, disabling and changes of activation into lifecycle hooks. SetEnabled acts for
 * this component alone, while the owning GameObject drives RunAwakeAndEnable and RunDisable as
 * activation spreads through the tree. Start is only queued with the scene here, and RunStart
 * checks the state again before running it.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"

namespace engine {

RectTransform& Component::transform() const { return owner_->transform; }
Scene* Component::scene() const { return owner_ ? owner_->scene() : nullptr; }
const std::string& Component::name() const { return owner_->name; }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (owner_) owner_->MarkRunListDirty();
  if (!owner_ || !owner_->activeInHierarchy()) return;
  if (value) RunAwakeAndEnable();
  else RunDisable(false);
}

const std::string& Component::TypeName() const {
  static const std::string unknown = "?";
  const TypeInfo* info = TypeRegistry::Of(typeid(*this));
  return info ? info->name() : unknown;
}

void Component::RunAwakeAndEnable() {
  if (destroyed_) return;
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  // Awake may have hidden its own object or disabled itself.
  if (!enabled_ || enabledCalled_ || !owner_->activeInHierarchy()) return;
  // Set before the hook, so an OnEnable that disables its own component still gets the matching
  // OnDisable.
  enabledCalled_ = true;
  OnEnable();
  if (!started_ && !startQueued_ && owner_->scene()) {
    startQueued_ = true;
    owner_->scene()->QueueStart(this);
  }
}

void Component::RunDisable(bool objectHidden) {
  // Routines end with their object's activation, as in mature engines; disabling the component
  // alone leaves them running.
  if (objectHidden) StopAllCoroutines();
  // No OnDisable without an OnEnable before it: a component that was never enabled while shown
  // stops here.
  if (!enabledCalled_) return;
  enabledCalled_ = false;
  OnDisable();
}

void Component::Update() {
  noUpdate_ = true;
  if (owner_) owner_->MarkRunListDirty();
}

void Component::FixedUpdate() {
  noFixedUpdate_ = true;
  if (owner_) owner_->MarkRunListDirty();
}

void Component::RunStart() {
  // Cleared even when Start is then skipped, so the next enabling can queue it again.
  startQueued_ = false;
  if (started_ || !isActiveAndEnabled()) return;
  started_ = true;
  Start();
}

}  // namespace engine
