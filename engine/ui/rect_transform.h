// RectTransform: the placement of every object. Canvas units, y up, one reference canvas of
// 1080 x 1920 whose bottom-left corner is the world origin.
//
// The rectangle of an object follows from its parent's: anchors pick a sub-rectangle of the parent,
// sizeDelta grows it, the pivot is the point the object turns and scales around, and
// anchoredPosition places the pivot relative to the anchor reference point. localPosition is the
// pivot in the parent's space measured from the parent's pivot, as engines with UI rectangles do;
// setting either keeps the other in step.
//
// The placement fields are plain data that tweens, layout and scene code write directly, so nothing
// can mark a rectangle stale by hand. Instead each transform keeps what it computed together with
// the values it computed it from (its own fields, its parent and the parent rectangle's stamp) and
// computes again only when one of them differs: a moved parent's children keep their local rectangle
// and matrix, a resized one's recompute theirs, and an unchanged tree recomputes nothing.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class RectTransform {
 public:
  static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

  explicit RectTransform(GameObject* owner) : owner_(owner) {}

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  float localZ = 0;                // carried for 3D way-points; drawing ignores it
  Vec3 localEulerAngles{0, 0, 0};  // degrees; drawing uses z (x and y are kept, not drawn)
  Vec3 localScale{1, 1, 1};

  GameObject* gameObject() const { return owner_; }

  // Size of this rectangle in its own (unscaled) space.
  Vec2 RectSize() const;
  // This rectangle in its own space, relative to its pivot: {min, max}.
  std::array<Vec2, 2> LocalRect() const;

  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);

  // World space = canvas units of the reference canvas.
  Vec3 position() const;
  void SetPosition(Vec3 p);

  float localRotation() const { return localEulerAngles.z; }
  void SetLocalRotation(float degrees) { localEulerAngles.z = degrees; }
  float rotation() const;  // world z rotation in degrees
  void SetRotation(float degrees);

  // Local-to-parent and local-to-world matrices (2D).
  Affine2D LocalMatrix() const;
  // LocalRect and LocalMatrix for a walk down the tree that has just asked this object's parent
  // (or that starts at a root): the parent is not asked again, so a walk costs one comparison of
  // this object's own fields per object instead of one per ancestor.
  struct Placement {
    std::array<Vec2, 2> rect;
    Affine2D local;
  };
  const Placement& PlacementBelowFreshParent() const;
  Affine2D WorldMatrix() const;
  Vec2 WorldToLocal(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> WorldCorners() const;

  // Copies every authored placement value (not the owner).
  void CopyPlacementFrom(const RectTransform& other);

  // Fills the parent with this rectangle.
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }

 private:
  const RectTransform* ParentRect() const;
  // The anchor reference point in the parent's pivot-relative space.
  Vec2 AnchorReference() const;

  struct Inputs {
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    float rotation = 0;
    Vec2 scale;
    bool operator==(const Inputs&) const = default;
  };
  struct Cache {
    bool valid = false;
    Inputs inputs;
    const RectTransform* parent = nullptr;
    uint64_t parentStamp = 0;  // the parent rectangle's stamp it was computed under
    uint64_t stamp = 0;        // changes whenever `size` or `placement.rect` changes
    Vec2 size;
    Vec2 anchorReference;
    Placement placement;
  };
  // Up to date with this object's fields, given that `parent`'s cache is (null: a root).
  const Cache& Refresh(const RectTransform* parent) const;
  // Up to date all the way up.
  const Cache& Fresh() const;

  GameObject* owner_;
  mutable Cache cache_;
};

}  // namespace engine
