#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"

namespace engine {

const RectTransform* RectTransform::ParentRect() const {
  GameObject* parent = owner_ ? owner_->parent() : nullptr;
  return parent ? &parent->transform : nullptr;
}

Vec2 RectTransform::RectSize() const {
  const RectTransform* parent = ParentRect();
  Vec2 parentSize = parent ? parent->RectSize() : REFERENCE_SIZE;
  return parentSize.Scale(anchorMax - anchorMin) + sizeDelta;
}

std::array<Vec2, 2> RectTransform::LocalRect() const {
  Vec2 size = RectSize();
  Vec2 min = -size.Scale(pivot);
  return {min, min + size};
}

Vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  Vec2 parentMin, parentSize;
  if (parent) {
    auto rect = parent->LocalRect();
    parentMin = rect[0];
    parentSize = rect[1] - rect[0];
  } else {
    // A root is placed on the reference canvas, whose "pivot" is the world origin.
    parentMin = {0, 0};
    parentSize = REFERENCE_SIZE;
  }
  Vec2 anchorPoint = anchorMin + (anchorMax - anchorMin).Scale(pivot);
  return parentMin + parentSize.Scale(anchorPoint);
}

Vec3 RectTransform::localPosition() const { return Vec3(AnchorReference() + anchoredPosition, localZ); }

void RectTransform::SetLocalPosition(Vec3 p) {
  anchoredPosition = p.xy() - AnchorReference();
  localZ = p.z;
}

Affine2D RectTransform::LocalMatrix() const {
  Vec3 lp = localPosition();
  return Affine2D::TRS(lp.xy(), localEulerAngles.z, localScale.xy());
}

Affine2D RectTransform::WorldMatrix() const {
  Affine2D m = LocalMatrix();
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
  localEulerAngles.z = degrees - parentRotation;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  auto rect = LocalRect();
  Affine2D m = WorldMatrix();
  return {m.Apply(rect[0]), m.Apply({rect[0].x, rect[1].y}), m.Apply(rect[1]), m.Apply({rect[1].x, rect[0].y})};
}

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
