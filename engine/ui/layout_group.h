// Layout groups: place the active children of their object (those a LayoutElement does not take out)
// inside the object's rectangle less its padding. Horizontal and vertical groups lay the children out
// in a row or a column with spacing; along each axis they can size the children from what the
// children ask (childControlWidth/Height) and share the space left over (childForceExpand...).
#pragma once

#include <vector>

#include "engine/ui/layout_system.h"
#include "engine/ui/text_anchor.h"

namespace engine {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
  float Start(int axis) const { return axis == 0 ? left : top; }
  template <class V>
  void Fields(V& v) {
    v("left", left);
    v("right", right);
    v("top", top);
    v("bottom", bottom);
  }
};

class LayoutGroup : public LayoutController {
 public:
  RectOffset padding;
  TextAlignment childAlignment = TextAlignment::UpperLeft;

  template <class V>
  void Fields(V& v) {
    v("padding", padding);
    v("childAlignment", childAlignment);
  }

  // What the group asks of its own parent along an axis: padding, children and spacing.
  virtual LayoutSizes TotalSizes(int axis) const = 0;

 protected:
  // The children that take part, in sibling order (reused buffer).
  const std::vector<GameObject*>& LayoutChildren() const;
  // Where content of `requiredSpace` starts along an axis, given the alignment.
  float StartOffset(int axis, float requiredSpace) const;
  float AlignmentOnAxis(int axis) const;

 private:
  mutable std::vector<GameObject*> children_;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;

  template <class V>
  void Fields(V& v) {
    LayoutGroup::Fields(v);
    v("spacing", spacing);
    v("childForceExpandWidth", childForceExpandWidth);
    v("childForceExpandHeight", childForceExpandHeight);
    v("childControlWidth", childControlWidth);
    v("childControlHeight", childControlHeight);
  }

  LayoutSizes TotalSizes(int axis) const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void ApplyLayout() override;

 private:
  LayoutSizes ChildSizes(const GameObject& child, int axis) const;
  void SetChildrenAlongAxis(int axis);
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
