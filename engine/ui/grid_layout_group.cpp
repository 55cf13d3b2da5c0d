/*
 * Computes how large a grid of equal cells wants to be and places the children in it. TotalSizes
 * and ApplyLayout both turn the constraint into column and row counts, using CellsThatFit where
 * the rectangle decides, so a change to that rule has to be made in both. ApplyLayout then aligns
 * the occupied block and writes each child's position and size.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(GridLayoutGroup);

int GridLayoutGroup::CellsThatFit(int axis, float size) const {
  float step = Along(cellSize, axis) + Along(spacing, axis);
  if (step <= 0) return INT_MAX;
  // n cells have only n - 1 gaps, so one spacing is added before dividing: 320 units with no
  // padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps float error from
  // losing a cell that fits exactly.
  return std::max(1, int(std::floor((size - padding.Along(axis) + Along(spacing, axis) + 0.001f) / step)));
}

LayoutSizes GridLayoutGroup::TotalSizes(int axis) const {
  int n = int(LayoutChildren().size());
  int count = std::max(1, constraintCount);
  int minCells, preferredCells;
  if (axis == 0) {
    if (constraint == Constraint::FixedColumnCount) minCells = preferredCells = count;
    else if (constraint == Constraint::FixedRowCount) minCells = preferredCells = (n + count - 1) / count;
    else {
      minCells = 1;
      // Prefers a roughly square grid: 10 children ask for 4 columns.
      preferredCells = int(std::ceil(std::sqrt(float(n))));
    }
  } else {
    if (constraint == Constraint::FixedRowCount) minCells = preferredCells = count;
    else if (constraint == Constraint::FixedColumnCount) minCells = preferredCells = (n + count - 1) / count;
    else {
      // The height follows from the current width, so the width must be settled before this axis
      // is asked.
      int columns = CellsThatFit(0, transform().RectSize().x);
      minCells = preferredCells = (n + columns - 1) / columns;
    }
  }
  float step = Along(cellSize, axis) + Along(spacing, axis);
  LayoutSizes sizes;
  sizes.min = padding.Along(axis) + step * float(minCells) - Along(spacing, axis);
  sizes.preferred = std::max(sizes.min, padding.Along(axis) + step * float(preferredCells) - Along(spacing, axis));
  return sizes;
}

void GridLayoutGroup::ApplyLayout() {
  const auto& children = LayoutChildren();
  int n = int(children.size());
  Vec2 size = transform().RectSize();
  int count = std::max(1, constraintCount);
  int cellsX, cellsY;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = count;
    cellsY = (n + count - 1) / count;
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = count;
    cellsX = (n + count - 1) / count;
  } else {
    cellsX = CellsThatFit(0, size.x);
    cellsY = CellsThatFit(1, size.y);
  }
  // Relies on the order of Corner: an odd value is a right corner, and 2 or 3 a lower one.
  int cornerX = int(startCorner) % 2;
  int cornerY = int(startCorner) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMainAxis = std::max(1, cellsX);
    // Counts only the cells in use, so alignment moves the occupied block: 2 children where 5
    // columns fit give actualX = 2.
    actualX = std::clamp(cellsX, 1, std::max(1, n));
    actualY = std::clamp(cellsY, 1, std::max(1, (n + perMainAxis - 1) / perMainAxis));
  } else {
    perMainAxis = std::max(1, cellsY);
    actualY = std::clamp(cellsY, 1, std::max(1, n));
    actualX = std::clamp(cellsX, 1, std::max(1, (n + perMainAxis - 1) / perMainAxis));
  }
  float requiredX = float(actualX) * cellSize.x + float(actualX - 1) * spacing.x;
  float requiredY = float(actualY) * cellSize.y + float(actualY - 1) * spacing.y;
  float startX = StartOffset(0, requiredX);
  float startY = StartOffset(1, requiredY);

  BeginWrites();
  for (int i = 0; i < n; ++i) {
    // With 3 cells per row, child 4 lands at column 1, row 1; a right or lower start corner then
    // mirrors the index within the block.
    int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(children[i]->transform, 0, startX + (cellSize.x + spacing.x) * float(x), cellSize.x);
    SetChildAlongAxis(children[i]->transform, 1, startY + (cellSize.y + spacing.y) * float(y), cellSize.y);
  }
  Commit();
}

}  // namespace engine
