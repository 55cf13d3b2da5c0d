/*
 * Checks the list of quads recorded for one frame: clip nesting, skipping of invisible quads,
 * reuse of buffers, corner positions and comparison of two lists. Quads take the clip that is
 * current when they are added, so the order of PushClip, AddQuad and PopClip matters in each test.
 */
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

TEST(DrawList, ClipsNestByIntersectionAndPopRestoresTheOuterOne) {
  DrawList list;
  list.AddQuad(DrawList::Corners({}, {0, 0, 10, 10}), Color::White());
  list.PushClip({0, 0, 500, 500});
  list.AddQuad(DrawList::Corners({}, {0, 0, 10, 10}), Color::White());
  list.PushClip({300, 100, 800, 900});
  list.AddQuad(DrawList::Corners({}, {0, 0, 10, 10}), Color::White());
  list.PopClip();
  list.AddQuad(DrawList::Corners({}, {0, 0, 10, 10}), Color::White());
  list.PopClip();
  list.PopClip();  // unbalanced: ignored, not a crash
  list.AddQuad(DrawList::Corners({}, {0, 0, 10, 10}), Color::White());

  const auto& c = list.commands();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].clip, DrawList::NO_CLIP);
  EXPECT_EQ(list.ClipRect(c[1].clip), (Rect{0, 0, 500, 500}));
  // The inner clip runs from (300, 100) to (800, 900) and is cut to the outer one's 500 on both
  // axes. The command after the pop has the full outer clip again.
  EXPECT_EQ(list.ClipRect(c[2].clip), (Rect{300, 100, 500, 500}));
  EXPECT_EQ(list.ClipRect(c[3].clip), (Rect{0, 0, 500, 500}));
  EXPECT_EQ(c[4].clip, DrawList::NO_CLIP);
  EXPECT_EQ(list.ClipDepth(), 0);
}

TEST(DrawList, InvisibleQuadsAreLeftOut) {
  DrawList list;
  list.AddQuad(DrawList::Corners({}, {0, 0, 10, 10}), {1, 1, 1, 0});  // faded out
  list.PushClip({0, 0, 100, 100});
  list.PushClip({200, 200, 300, 300});  // disjoint: nothing inside can show
  list.AddQuad(DrawList::Corners({}, {0, 0, 10, 10}), Color::White());
  list.PopClip();
  // With the disjoint clip popped, the 100-unit clip is current again and this quad shows; it is
  // the one command counted below.
  list.AddQuad(DrawList::Corners({}, {0, 0, 10, 10}), Color::White());
  EXPECT_EQ(list.size(), 1u);
}

TEST(DrawList, ClearKeepsEveryBufferSoTheNextFrameReusesThem) {
  DrawList list;
  auto sprite = Sprite::FromBitmap(Bitmap(4, 4));
  auto fill = [&] {
    for (int i = 0; i < 200; ++i) {
      list.PushClip({0, 0, 100.0f + i, 100});
      list.AddRect({}, {0, 0, 1, 1}, Color::White(), sprite);
      list.PopClip();
    }
  };
  fill();
  // The data pointer and capacity are kept to show that the second, equal fill allocates no new
  // command storage: a reallocation would normally change one of them.
  const DrawCommand* storage = list.commands().data();
  size_t capacity = list.commands().capacity();
  list.Clear();
  EXPECT_TRUE(list.empty());
  // Each command shares ownership of its sprite, so after Clear only the local variable may hold
  // it; otherwise a list kept for reuse would keep old images alive.
  EXPECT_EQ(sprite.use_count(), 1) << "clearing releases the sprites the frame held";
  fill();
  EXPECT_EQ(list.commands().data(), storage);
  EXPECT_EQ(list.commands().capacity(), capacity);
}

TEST(DrawList, CornersFollowTheMatrixSoMirroringSwapsSides) {
  Rect local{-50, -20, 50, 20};
  Quad plain = DrawList::Corners(Affine2D::TRS({100, 200}, 0, {1, 1}), local);
  EXPECT_EQ(plain[0], (Vec2{50, 180}));   // bottom-left
  EXPECT_EQ(plain[2], (Vec2{150, 220}));  // top-right

  Quad mirrored = DrawList::Corners(Affine2D::TRS({100, 200}, 0, {-1, 1}), local);
  // The local left edge, x -50, becomes 100 + 50 = 150 under the scale of -1, while y stays 200 -
  // 20 = 180.
  EXPECT_EQ(mirrored[0], (Vec2{150, 180})) << "the image's left edge lands on the right";
  EXPECT_EQ(mirrored[2], (Vec2{50, 220}));

  Quad turned = DrawList::Corners(Affine2D::TRS({0, 0}, 90, {1, 1}), local);
  EXPECT_NEAR(turned[3].x, 20, 1e-4);  // bottom-right (50, -20) turns to (20, 50)
  EXPECT_NEAR(turned[3].y, 50, 1e-4);
}

// A window skips the frame whose list is the one on screen, so any difference that shows must count.
TEST(DrawList, SameAsSeesEveryChangeThatShows) {
  // Change 0 builds the reference frame and 1 to 6 each alter one thing in it, so a failure points
  // to the property that the comparison misses.
  auto build = [](DrawList& list, int change) {
    list.Clear();
    list.SetPixelScale(change == 1 ? 0.5f : 1.0f);
    list.PushClip({0, 0, change == 2 ? 499.0f : 500.0f, 500});
    list.AddRect({}, {0, 0, change == 3 ? 11.0f : 10.0f, 10}, change == 4 ? Color{1, 1, 1, 0.5f} : Color::White());
    list.AddRect({}, {0, 0, 10, 10}, Color::White(), nullptr, change == 5 ? Rect{0, 0, 0.5f, 1} : Rect::Unit());
    if (change == 6) list.AddQuad(DrawList::Corners({}, {0, 0, 1, 1}), Color::White());
    list.PopClip();
  };
  DrawList shown, next;
  build(shown, 0);
  build(next, 0);
  EXPECT_TRUE(next.SameAs(shown));
  const char* changes[] = {"", "pixel scale", "clip", "corner", "colour", "uv", "one quad more"};
  for (int change = 1; change <= 6; ++change) {
    build(next, change);
    EXPECT_FALSE(next.SameAs(shown)) << changes[change];
    // Both directions are tried because a comparison that walks only its own commands could miss
    // the extra quad of change 6 from one side.
    EXPECT_FALSE(shown.SameAs(next)) << changes[change];
  }
}

}  // namespace
}  // namespace engine
