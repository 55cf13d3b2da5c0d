// RectTransform placement: anchors, pivot, size, and world placement under turned and scaled parents.
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

class RectTransformTest : public ::testing::Test {
 protected:
  Scene scene;
  GameObject* parent = test::AddBox(scene, nullptr, "Parent", {10, 20}, {400, 200});
  GameObject* child = scene.CreateObject("Child", parent);
};

TEST_F(RectTransformTest, ARootIsPlacedOnTheReferenceCanvas) {
  // Centred anchors: the pivot sits at the canvas centre plus anchoredPosition.
  ExpectNear(parent->transform.WorldCorners()[0], test::CENTER + Vec2{10 - 200, 20 - 100});
  ExpectNear(parent->transform.position().xy(), test::CENTER + Vec2{10, 20});
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeDelta) {
  RectTransform& t = child->transform;
  t.anchorMin = {0, 0};
  t.anchorMax = {1, 1};
  t.sizeDelta = {-20, -20};
  EXPECT_EQ(t.RectSize(), (Vec2{380, 180}));
  ExpectNear(t.WorldCorners()[0], parent->transform.WorldCorners()[0] + Vec2{10, 10});

  // Pinned to the parent's top-left corner by its own top-left corner.
  t.anchorMin = t.anchorMax = {0, 1};
  t.pivot = {0, 1};
  t.sizeDelta = {50, 30};
  t.anchoredPosition = {10, -10};
  ExpectNear(t.WorldCorners()[1], parent->transform.WorldCorners()[1] + Vec2{10, -10});
  // Setting the local position moves the anchored position with it.
  Vec3 local = t.localPosition();
  t.SetLocalPosition(local + Vec3{5, 5});
  EXPECT_EQ(t.anchoredPosition, (Vec2{15, -5}));
}

TEST_F(RectTransformTest, WorldPlacementUnderATurnedAndScaledParent) {
  parent->transform.SetLocalRotation(90);
  parent->transform.localScale = {2, 2, 1};
  child->transform.anchoredPosition = {50, 0};
  ExpectNear(child->transform.position().xy(), parent->transform.position().xy() + Vec2{0, 100});
  EXPECT_FLOAT_EQ(child->transform.rotation(), 90);

  Vec3 target{300, 700, 0};
  child->transform.SetPosition(target);
  ExpectNear(child->transform.position().xy(), target.xy());
  child->transform.SetRotation(30);
  EXPECT_FLOAT_EQ(child->transform.localRotation(), -60);
  // A point at the child's pivot is its local origin.
  ExpectNear(child->transform.WorldToLocal(target.xy()), {0, 0});
}

}  // namespace
}  // namespace engine
