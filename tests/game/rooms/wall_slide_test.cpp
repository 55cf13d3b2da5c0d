// The wall slide on the fixed clock: display-only copies of the two base views slide inside
// moveAnim while the input-blocking panel is up; the real walls have switched at once.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite.h"
#include "engine/ui/snapshot_renderer.h"
#include "engine/ui/subtree_mirror.h"
#include "rooms_fixture.h"

using engine::GameObject;

namespace {

class WallSlideTest : public RoomsTest {
 protected:
  GameObject* MoveAnim() const { return Find("CanvasGame/MoveAnim"); }
  float MoveAnimX() const { return MoveAnim()->transform.localPosition().x; }
  bool PanelUp() const { return Find("CanvasGame/ObstructPanel")->activeSelf(); }
};

TEST_F(WallSlideTest, CopiesSlideWhileTheRealWallsHaveSwitched) {
  Load();
  Tap("CanvasGame/RightArrow");

  // The walls switched at once; the slide plays above them.
  EXPECT_EQ(room().now, 1);
  EXPECT_FALSE(View("1")->activeSelf());
  EXPECT_TRUE(View("2")->activeSelf());
  EXPECT_EQ(Stack(), std::vector<std::string>{"2"});
  EXPECT_TRUE(PanelUp());

  ASSERT_EQ(MoveAnim()->childCount(), 2u);
  GameObject* from = MoveAnim()->GetChild(0);
  GameObject* to = MoveAnim()->GetChild(1);
  EXPECT_EQ(from->name, "1(Clone)");
  EXPECT_EQ(to->name, "2(Clone)");
  EXPECT_FLOAT_EQ(to->transform.localPosition().x, 1080);
  // Display only: a mirror of the view, no component of the view, nothing to tap.
  for (auto [copy, view] : {std::pair{from, View("1")->GetChild(0)}, std::pair{to, View("2")->GetChild(0)}}) {
    ASSERT_EQ(copy->components().size(), 1u);
    auto* mirror = copy->GetComponent<engine::SubtreeMirror>();
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->source.Get(), view);
    EXPECT_EQ(copy->transform.RectSize(), (engine::Vec2{1080, 1920}));
    EXPECT_FALSE(mirror->raycastTarget);
    EXPECT_EQ(copy->childCount(), 0u);
  }

  // Out-quad over 0.5 s, starting at the first tween pass: after frame k, x = -w * e(k / 30).
  Frame();
  float e = (1.0f / 30) * (2 - 1.0f / 30);
  EXPECT_NEAR(MoveAnimX(), -1080 * e, 0.01);
  Frames(28);
  EXPECT_TRUE(room().sliding());
  EXPECT_TRUE(PanelUp());
  EXPECT_EQ(MoveAnim()->childCount(), 2u);

  Frame();  // 0.5 s: the slide ends in this frame and its copies are destroyed at its end
  EXPECT_FALSE(room().sliding());
  EXPECT_FALSE(PanelUp());
  EXPECT_EQ(MoveAnim()->childCount(), 0u);
  EXPECT_FLOAT_EQ(MoveAnimX(), 0);
}

TEST_F(WallSlideTest, LeftPutsTheDestinationOnTheLeftAndSlidesRight) {
  Load();
  Tap("CanvasGame/LeftArrow");
  ASSERT_EQ(MoveAnim()->childCount(), 2u);
  EXPECT_EQ(MoveAnim()->GetChild(1)->name, "4(Clone)");
  EXPECT_FLOAT_EQ(MoveAnim()->GetChild(1)->transform.localPosition().x, -1080);
  Frames(15);
  EXPECT_GT(MoveAnimX(), 0);
  Frames(15);
  EXPECT_FLOAT_EQ(MoveAnimX(), 0);
}

TEST_F(WallSlideTest, TouchesAreBlockedDuringTheSlide) {
  Load();
  Tap("CanvasGame/RightArrow");
  Frames(10);
  // The arrow and the view's own button lie under the panel.
  EXPECT_EQ(Tap("CanvasGame/RightArrow"), Find("CanvasGame/ObstructPanel"));
  EXPECT_EQ(Tap("CanvasGame/LeftArrow"), Find("CanvasGame/ObstructPanel"));
  EXPECT_EQ(room().now, 1);
  Frames(20);
  Tap("CanvasGame/RightArrow");
  EXPECT_EQ(room().now, 2);
}

TEST_F(WallSlideTest, CopiesShowTheViewsAsTheyLookNow) {
  Load();
  // Picture at the centre of the copy of wall 1 is the pale blue of wall 1's background, not the
  // green of wall 2.
  Tap("CanvasGame/RightArrow");
  // Each copy as drawn where it stands, at half the canvas resolution.
  constexpr float PIXELS_PER_UNIT = 0.5f;
  engine::SnapshotRenderer snapshots;
  std::string error;
  auto from = snapshots.Draw(*MoveAnim()->GetChild(0), PIXELS_PER_UNIT, error);
  auto to = snapshots.Draw(*MoveAnim()->GetChild(1), PIXELS_PER_UNIT, error);
  ASSERT_TRUE(from && to) << error;
  // At a point given in canvas units from the view's top left corner.
  auto pixel = [&](const engine::Sprite& sprite, float canvasX, float canvasY) {
    int x = int(canvasX * PIXELS_PER_UNIT), y = int(canvasY * PIXELS_PER_UNIT);
    uint32_t p = sprite.pixels()->At(x, y);
    return std::array<int, 3>{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
  };
  // Near the top left corner, where only the background is.
  EXPECT_EQ(pixel(*from, 20, 20), (std::array<int, 3>{189, 217, 255}));
  EXPECT_EQ(pixel(*to, 20, 20), (std::array<int, 3>{199, 242, 199}));
  // Wall 2 was never shown, yet its copy already hides the note whose flags are not set, as the
  // wall itself will once it has its first frame.
  EXPECT_EQ(pixel(*to, 540 - 260, 960 - 320), (std::array<int, 3>{199, 242, 199}));
}

}  // namespace
