#include <gtest/gtest.h>

#include "engine/render/letterbox.h"

namespace engine {
namespace {

struct FitCase {
  int width, height;
  int viewportX, viewportY, viewportWidth, viewportHeight;
};

TEST(Letterbox, FitsTheCanvasCentredWithBars) {
  const FitCase cases[] = {
      {1080, 1920, 0, 0, 1080, 1920},    // exact
      {540, 960, 0, 0, 540, 960},        // half
      {2160, 3840, 0, 0, 2160, 3840},    // double
      {1920, 1080, 656, 0, 608, 1080},   // landscape: bars left and right
      {1080, 2400, 0, 240, 1080, 1920},  // taller phone: bars top and bottom
      {1000, 1000, 218, 0, 563, 1000},   // square, odd remainder rounds down on the left
      {1, 1, 0, 0, 1, 1},                // degenerate but never empty
  };
  for (const FitCase& c : cases) {
    Letterbox box = Letterbox::Fit(c.width, c.height);
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(box.viewportX, c.viewportX);
    EXPECT_EQ(box.viewportY, c.viewportY);
    EXPECT_EQ(box.viewportWidth, c.viewportWidth);
    EXPECT_EQ(box.viewportHeight, c.viewportHeight);
  }
  Letterbox none = Letterbox::Fit(0, 0);
  EXPECT_EQ(none.viewportWidth, 0);
  EXPECT_EQ(none.ScreenToCanvas({10, 10}), (Vec2{0, 0}));
}

struct PointCase {
  int width, height;
  Vec2 screen, canvas;
  bool inCanvas;
};

TEST(Letterbox, ScreenPixelsMapToCanvasUnitsAcrossTheBars) {
  const PointCase cases[] = {
      {1080, 1920, {0, 0}, {0, 1920}, true},  // top-left pixel is the canvas's top
      {1080, 1920, {540, 960}, {540, 960}, true},
      {540, 960, {0, 960}, {0, 0}, false},  // just below the last row
      {540, 960, {270, 480}, {540, 960}, true},
      {1920, 1080, {656, 0}, {0, 1920}, true},  // the canvas starts after the left bar
      {1920, 1080, {960, 540}, {540, 960}, true},
      {1920, 1080, {100, 540}, {-987.632f, 960}, false},  // in the left bar: outside the canvas
      {1080, 2400, {540, 100}, {540, 2060}, false},       // in the top bar
  };
  for (const PointCase& c : cases) {
    Letterbox box = Letterbox::Fit(c.width, c.height);
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.screen.x << "," << c.screen.y);
    Vec2 canvas = box.ScreenToCanvas(c.screen);
    EXPECT_NEAR(canvas.x, c.canvas.x, 0.01);
    EXPECT_NEAR(canvas.y, c.canvas.y, 0.01);
    EXPECT_EQ(box.InCanvas(c.screen), c.inCanvas);
    Vec2 back = box.CanvasToScreen(canvas);
    EXPECT_NEAR(back.x, c.screen.x, 0.01);
    EXPECT_NEAR(back.y, c.screen.y, 0.01);
  }
}

}  // namespace
}  // namespace engine
