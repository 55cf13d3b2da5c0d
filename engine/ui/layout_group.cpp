/*
 * Measures the children of row and column groups and places them. ApplyLayout handles width, then
 * height: on each axis TotalSizes combines what ChildSizes reports, and SetChildrenAlongAxis turns
 * the totals into positions queued for Commit. LayoutSystem::SizesOf also calls TotalSizes when a
 * parent measures a nested group, so measuring must not place anything.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(HorizontalLayoutGroup);
ESCAPE_REGISTER_COMPONENT(VerticalLayoutGroup);

// Each group owns its buffer, so a nested group measured in mid-loop does not disturb the parent's
// iteration.
const std::vector<GameObject*>& LayoutGroup::LayoutChildren() const {
  children_.clear();
  for (auto& child : gameObject()->children())
    if (child->activeInHierarchy() && !LayoutSystem::IgnoresLayout(*child)) children_.push_back(child.get());
  return children_;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

// With width 200, padding 10 on both sides, required 100 and an alignment fraction of 0.5, the
// surplus is 80 and content starts at 10 + 40 = 50. Content that is too large makes the surplus
// negative, and the fraction then decides which side overflows.
float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
  float available = Along(transform().RectSize(), axis);
  float surplus = available - (requiredSpace + padding.Along(axis));
  return padding.Start(axis) + surplus * AlignmentOnAxis(axis);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const GameObject& child, int axis) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutSizes s;
  if (control) {
    s = LayoutSystem::SizesOf(child, axis);
  } else {
    // An uncontrolled child reports its current size as both minimum and preferred, so the space
    // reserved for it never shrinks.
    s.min = s.preferred = Along(child.transform.RectSize(), axis);
    s.flexible = 0;
  }
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::TotalSizes(int axis) const {
  const auto& children = LayoutChildren();
  // True for width in a row and height in a column: sizes add up there, while across it the
  // largest child counts.
  bool alongMain = (axis == 1) == vertical_;
  LayoutSizes total;
  float pad = padding.Along(axis);
  for (GameObject* child : children) {
    LayoutSizes s = ChildSizes(*child, axis);
    if (alongMain) {
      total.min += s.min + spacing;
      total.preferred += s.preferred + spacing;
      total.flexible += s.flexible;
    } else {
      total.min = std::max(total.min, s.min);
      total.preferred = std::max(total.preferred, s.preferred);
      total.flexible = std::max(total.flexible, s.flexible);
    }
  }
  // The loop added one gap per child, one too many: three children of 50 with spacing 10 give 180,
  // then 170. An empty group has no gap to take back.
  if (alongMain && !children.empty()) {
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.min += pad;
  total.preferred = std::max(total.preferred + pad, total.min);
  return total;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  float size = Along(transform().RectSize(), axis);
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  float alignment = AlignmentOnAxis(axis);
  bool alongMain = (axis == 1) == vertical_;
  // The children list is rebuilt by TotalSizes; take it after.
  LayoutSizes total = TotalSizes(axis);
  const auto& children = LayoutChildren();

  if (!alongMain) {
    float inner = size - padding.Along(axis);
    for (GameObject* child : children) {
      LayoutSizes s = ChildSizes(*child, axis);
      // With inner 180 and preferred 100, an inflexible child gets 100 and a flexible one 180.
      float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      float start = StartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(child->transform, axis, start, required);
      } else {
        float own = Along(child->transform.RectSize(), axis);
        SetChildAlongAxis(child->transform, axis, start + (required - own) * alignment, own);
      }
    }
    return;
  }

  float pos = padding.Start(axis);
  float flexibleMultiplier = 0;
  float surplus = size - total.preferred;
  if (surplus > 0) {
    // StartOffset adds the padding itself, so it is taken out of the total first. Otherwise a
    // surplus of 60 over a flexible total of 3 gives 20 units per share.
    if (total.flexible == 0) pos = StartOffset(axis, total.preferred - padding.Along(axis));
    else flexibleMultiplier = surplus / total.flexible;
  }
  // Size 150 between minimum 100 and preferred 200 gives 0.5, so each child lands halfway. Equal
  // totals would divide by zero and keep 0.
  float minMaxLerp = 0;
  if (total.min != total.preferred)
    minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
  for (GameObject* child : children) {
    LayoutSizes s = ChildSizes(*child, axis);
    float childSize = Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(child->transform, axis, pos, childSize);
    } else {
      float own = Along(child->transform.RectSize(), axis);
      SetChildAlongAxis(child->transform, axis, pos + (childSize - own) * alignment, own);
    }
    pos += childSize + spacing;
  }
}

// Both axes go into one set of writes, and no rectangle changes until Commit, so the height step
// still reads the old widths.
void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
  BeginWrites();
  SetChildrenAlongAxis(0);
  SetChildrenAlongAxis(1);
  Commit();
}

}  // namespace engine
