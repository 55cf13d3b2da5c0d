/*
 * Computes each object's rectangle and matrices on demand from its parent's and keeps the result
 * in a mutable cache. The getters go through Fresh, which brings the ancestors up to date from the
 * root down before Refresh handles the object itself; Refresh reads the parent's cache directly,
 * so that order matters. World values are composed by walking up the parents, and the setters
 * convert back into the local fields.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"

namespace engine {

const RectTransform* RectTransform::ParentRect() const {
  GameObject* parent = owner_ ? owner_->parent() : nullptr;
  return parent ? &parent->transform : nullptr;
}

namespace {
// Shared by all transforms and incremented before use, so no computed rectangle has stamp 0, the
// value Refresh uses for having no parent.
uint64_t nextStamp = 0;
}  // namespace

const RectTransform::Cache& RectTransform::Refresh(const RectTransform* parent) const {
  Inputs now{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, localEulerAngles.z, localScale.xy()};
  uint64_t parentStamp = parent ? parent->cache_.stamp : 0;
  if (cache_.valid && cache_.parent == parent && cache_.parentStamp == parentStamp && cache_.inputs == now)
    return cache_;
  // The same arithmetic, in the same order, as computing each value from scratch up the tree, so
  // that cached and uncached results are bit for bit the same (screenshots are compared by hash).
  Vec2 parentSize = parent ? parent->cache_.size : REFERENCE_SIZE;
  // Anchors 0 to 1 with sizeDelta (-40, 0) under a 1080 x 1920 parent give 1040 x 1920; a centred
  // pivot then puts the rectangle from x -520 to 520.
  Vec2 size = parentSize.Scale(anchorMax - anchorMin) + sizeDelta;
  Vec2 min = -size.Scale(pivot);
  std::array<Vec2, 2> rect{min, min + size};
  Vec2 parentMin{0, 0}, parentSpan = REFERENCE_SIZE;  // a root sits on the reference canvas
  if (parent) {
    parentMin = parent->cache_.placement.rect[0];
    parentSpan = parent->cache_.placement.rect[1] - parent->cache_.placement.rect[0];
  }
  // The pivot also picks the point between the anchors: x anchors 0 and 1 with pivot 0.25, in a
  // 1080 wide parent with a centred pivot, give -540 + 270 = -270.
  Vec2 anchorPoint = anchorMin + (anchorMax - anchorMin).Scale(pivot);
  Vec2 reference = parentMin + parentSpan.Scale(anchorPoint);
  // Must come before the cache fields are overwritten, as it compares against the old ones.
  // Moving, turning or scaling alone keeps the stamp, so the children's caches stay valid.
  if (!cache_.valid || size != cache_.size || rect != cache_.placement.rect) cache_.stamp = ++nextStamp;
  cache_.valid = true;
  cache_.inputs = now;
  cache_.parent = parent;
  cache_.parentStamp = parentStamp;
  cache_.size = size;
  cache_.anchorReference = reference;
  cache_.placement.rect = rect;
  cache_.placement.local = Affine2D::TRS(reference + anchoredPosition, localEulerAngles.z, localScale.xy());
  return cache_;
}

const RectTransform::Cache& RectTransform::Fresh() const {
  const RectTransform* parent = ParentRect();
  if (parent) parent->Fresh();
  return Refresh(parent);
}

const RectTransform::Placement& RectTransform::PlacementBelowFreshParent() const {
  return Refresh(ParentRect()).placement;
}

Vec2 RectTransform::RectSize() const { return Fresh().size; }

std::array<Vec2, 2> RectTransform::LocalRect() const { return Fresh().placement.rect; }

Vec2 RectTransform::AnchorReference() const { return Fresh().anchorReference; }

Vec3 RectTransform::localPosition() const { return Vec3(AnchorReference() + anchoredPosition, localZ); }

void RectTransform::SetLocalPosition(Vec3 p) {
  // The anchor reference does not depend on anchoredPosition, so this exactly undoes the sum in
  // localPosition.
  anchoredPosition = p.xy() - AnchorReference();
  localZ = p.z;
}

Affine2D RectTransform::LocalMatrix() const { return Fresh().placement.local; }

Affine2D RectTransform::WorldMatrix() const {
  Affine2D m = LocalMatrix();
  // Parents multiply on the left, so a point goes through this object's own matrix first and the
  // root's last.
  for (const RectTransform* p = ParentRect(); p; p = p->ParentRect()) m = p->LocalMatrix() * m;
  return m;
}

Vec3 RectTransform::position() const {
  const RectTransform* parent = ParentRect();
  Vec3 lp = localPosition();
  if (!parent) return lp;
  float z = lp.z;
  for (const RectTransform* p = parent; p; p = p->ParentRect()) z += p->localZ;
  return Vec3(parent->WorldMatrix().Apply(lp.xy()), z);
}

void RectTransform::SetPosition(Vec3 p) {
  const RectTransform* parent = ParentRect();
  if (!parent) {
    SetLocalPosition(p);
    return;
  }
  float parentZ = 0;
  for (const RectTransform* q = parent; q; q = q->ParentRect()) parentZ += q->localZ;
  Vec2 local = parent->WorldMatrix().Inverse().Apply(p.xy());
  SetLocalPosition(Vec3(local, p.z - parentZ));
}

float RectTransform::rotation() const {
  float r = localEulerAngles.z;
  for (const RectTransform* p = ParentRect(); p; p = p->ParentRect()) r += p->localEulerAngles.z;
  return r;
}

void RectTransform::SetRotation(float degrees) {
  float parentRotation = 0;
  for (const RectTransform* p = ParentRect(); p; p = p->ParentRect()) parentRotation += p->localEulerAngles.z;
  // Angles simply add up the tree: with ancestors at 30 and 15 degrees, asking for 90 stores 45.
  localEulerAngles.z = degrees - parentRotation;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  auto rect = LocalRect();
  Affine2D m = WorldMatrix();
  return {m.Apply(rect[0]), m.Apply({rect[0].x, rect[1].y}), m.Apply(rect[1]), m.Apply({rect[1].x, rect[0].y})};
}

// The cache is not copied; the next getter sees that the fields differ from its inputs and
// recomputes.
void RectTransform::CopyPlacementFrom(const RectTransform& o) {
  anchorMin = o.anchorMin;
  anchorMax = o.anchorMax;
  pivot = o.pivot;
  anchoredPosition = o.anchoredPosition;
  sizeDelta = o.sizeDelta;
  localZ = o.localZ;
  localEulerAngles = o.localEulerAngles;
  localScale = o.localScale;
}

}  // namespace engine
