// GridLayoutGroup: places the children in cells of one size, filling rows (or columns) from a start
// corner; the number of columns or rows follows the rectangle or a fixed count.
#pragma once

#include "engine/data/enum_names.h"
#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  ESCAPE_ENUM(Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
  ESCAPE_ENUM(Axis, Horizontal, Vertical)
  ESCAPE_ENUM(Constraint, Flexible, FixedColumnCount, FixedRowCount)

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  template <class V>
  void Fields(V& v) {
    LayoutGroup::Fields(v);
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("startCorner", startCorner);
    v("startAxis", startAxis);
    v("constraint", constraint);
    v("constraintCount", constraintCount);
  }

  LayoutSizes TotalSizes(int axis) const override;

 protected:
  void ApplyLayout() override;

 private:
  // Cells that fit along an axis of `size` (at least one).
  int CellsThatFit(int axis, float size) const;
};

}  // namespace engine
