// Layout groups and size fitters: where children end up, and that a steady frame changes nothing.
#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using test::AddBox;
using test::AddCanvas;
using test::CENTER;

// The top-left corner of an object, measured from its parent's top-left corner (x right, y down),
// the way layout reads.
Vec2 TopLeftInParent(const GameObject& o) {
  Vec2 mine = o.transform.WorldCorners()[1];
  Vec2 parent = o.parent()->transform.WorldCorners()[1];
  return {mine.x - parent.x, parent.y - mine.y};
}

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { canvas = AddCanvas(scene, "Canvas"); }

  GameObject* Row(Vec2 size, std::initializer_list<Vec2> childSizes) {
    GameObject* row = AddBox(scene, canvas, "Row", {0, 0}, size);
    int i = 0;
    for (Vec2 s : childSizes) AddBox(scene, row, "c" + std::to_string(i++), {0, 0}, s);
    return row;
  }
  std::vector<Vec2> Corners(GameObject* parent) {
    LayoutSystem::Run(scene);
    std::vector<Vec2> out;
    for (auto& child : parent->children())
      if (child->activeSelf()) out.push_back(TopLeftInParent(*child));
    return out;
  }

  Scene scene;
  GameObject* canvas = nullptr;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
  GameObject* row = Row({600, 200}, {{100, 50}, {150, 50}, {80, 50}});
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  group->padding = {20, 0, 10, 0};
  group->spacing = 10;
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  EXPECT_EQ(Corners(row), (std::vector<Vec2>{{20, 10}, {130, 10}, {290, 10}}));

  // Centred: 350 of content in 580 of room; vertically (200 - 10 - 50) / 2 below the padding.
  group->childAlignment = TextAlignment::MiddleCenter;
  EXPECT_EQ(Corners(row), (std::vector<Vec2>{{135, 80}, {245, 80}, {405, 80}}));

  // A hidden child leaves no gap.
  row->GetChild(1)->SetActive(false);
  EXPECT_EQ(Corners(row), (std::vector<Vec2>{{215, 80}, {325, 80}}));
}

TEST_F(LayoutTest, ControlledChildrenShareTheRoomByFlexibility) {
  GameObject* row = Row({600, 200}, {{10, 10}, {10, 10}, {10, 10}});
  row->AddComponent<HorizontalLayoutGroup>();  // controls and expands both axes by default
  row->GetChild(2)->AddComponent<LayoutElement>()->flexibleWidth = 2;
  LayoutSystem::Run(scene);
  EXPECT_EQ(row->GetChild(0)->transform.RectSize(), (Vec2{150, 200}));
  EXPECT_EQ(row->GetChild(2)->transform.RectSize(), (Vec2{300, 200}));
  EXPECT_EQ(Corners(row), (std::vector<Vec2>{{0, 0}, {150, 0}, {300, 0}}));
}

TEST_F(LayoutTest, FitterSizesAColumnToItsChildren) {
  GameObject* column = Row({300, 10}, {{100, 40}, {200, 60}});
  auto* group = column->AddComponent<VerticalLayoutGroup>();
  group->padding = {10, 10, 10, 10};
  group->spacing = 5;
  group->childControlHeight = false;
  group->childForceExpandHeight = false;
  column->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutSystem::Run(scene);
  EXPECT_EQ(column->transform.RectSize(), (Vec2{300, 125}));
  // Widths are controlled: the room inside the padding.
  EXPECT_EQ(column->GetChild(1)->transform.RectSize(), (Vec2{280, 60}));
  EXPECT_EQ(Corners(column), (std::vector<Vec2>{{10, 10}, {10, 55}}));

  // Re-run after a change that only a full rebuild would see in time (the next pass sees it too).
  column->GetChild(0)->transform.sizeDelta.y = 100;
  LayoutSystem::ForceRebuild(*column);
  EXPECT_EQ(column->transform.RectSize(), (Vec2{300, 185}));
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
  GameObject* grid = Row({340, 400}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->spacing = {10, 10};
  EXPECT_EQ(Corners(grid), (std::vector<Vec2>{{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}}));
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 2;
  layout->startCorner = GridLayoutGroup::Corner::UpperRight;
  EXPECT_EQ(Corners(grid), (std::vector<Vec2>{{110, 0}, {0, 0}, {110, 110}, {0, 110}, {110, 220}}));
}

TEST_F(LayoutTest, SteadyFramesWriteNothingAndReEnablingPutsChildrenBack) {
  GameObject* row = Row({600, 200}, {{100, 50}, {100, 50}});
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  LayoutSystem::Run(scene);
  RectTransform& dragged = row->GetChild(0)->transform;
  Vec2 home = dragged.anchoredPosition;

  // A child moved by hand (a drag) stays while nothing the layout reads has changed.
  dragged.anchoredPosition = home + Vec2{40, -40};
  LayoutSystem::Run(scene);
  EXPECT_EQ(dragged.anchoredPosition, (home + Vec2{40, -40}));

  // The item strip's trick: off during the drag, on again afterwards puts the child back.
  group->SetEnabled(false);
  LayoutSystem::Run(scene);
  group->SetEnabled(true);
  LayoutSystem::Run(scene);
  EXPECT_EQ(dragged.anchoredPosition, home);

  // A change of an input lays out again.
  dragged.anchoredPosition = home + Vec2{40, 0};
  group->spacing = 30;
  LayoutSystem::Run(scene);
  EXPECT_EQ(dragged.anchoredPosition, home);
  EXPECT_EQ(TopLeftInParent(*row->GetChild(1)), (Vec2{130, 0}));
}

}  // namespace
}  // namespace engine
