// The window back end, on SDL's dummy video driver so it runs without a display. With the
// software renderer it must draw exactly what the headless surface draws.
#include <gtest/gtest.h>

#include "engine/render/detail/sdl_window_backend.h"
#include "engine/render/detail/software_backend.h"
#include "render_test_support.h"

namespace engine {
namespace {

using namespace test;

class WindowBackend : public testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this hint when its video subsystem starts, so it has to be set before Create opens
    // the window.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    WindowOptions options;
    options.software = true;
    options.vsync = false;
    std::string error;
    window = SdlWindowBackend::Create(options, error);
    // A skip raised in SetUp keeps the test body from running, which is why the tests use window
    // without a null check. TearDown still runs and then resets an empty pointer.
    if (!window) GTEST_SKIP() << "no offscreen video driver: " << error;
  }
  void TearDown() override { window.reset(); }
  Bitmap Draw(RenderBackend& backend) {
    DrawList list;
    list.SetPixelScale(backend.PixelScale());
    BuildGoldenScene(list, assets, text);
    backend.Render(list);
    std::string error;
    Bitmap frame = backend.CaptureFrame(error);
    EXPECT_FALSE(frame.empty()) << error;
    return frame;
  }
  std::unique_ptr<SdlWindowBackend> window;
  GoldenAssets assets;
  TextRenderer text;
};

TEST_F(WindowBackend, DrawsTheSamePixelsAsTheSoftwareSurface) {
  std::string error;
  auto surface = SoftwareBackend::Create(540, 960, error);
  ASSERT_TRUE(surface) << error;
  Bitmap fromWindow = Draw(*window);
  Bitmap fromSurface = Draw(*surface);
  // A tolerance of 0 asks for identical pixels. The options leave the window size alone, so
  // sameSize holds only while the default window also draws at 540 x 960.
  Comparison c = Compare(fromWindow, fromSurface, 0);
  EXPECT_TRUE(c.sameSize);
  EXPECT_EQ(c.differing, 0);
  window->Present();
}

TEST_F(WindowBackend, AResizedWindowLetterboxesAndMapsPointerPositions) {
  SDL_SetWindowSize(window->window(), 1000, 500);
  Letterbox box = window->letterbox();
  ASSERT_EQ(box.outputWidth, 1000) << "driver did not resize";
  EXPECT_EQ(box.viewportHeight, 500);
  // The canvas is 1080 x 1920 units, so a height of 500 gives a width of 500 * 1080 / 1920 =
  // 281.25, cut to 281. That leaves a bar of about 359 pixels on each side, and x = 10 below falls
  // in the left one.
  EXPECT_EQ(box.viewportWidth, 281);
  Bitmap frame = Draw(*window);
  EXPECT_EQ(frame.width(), 281) << "captures show the canvas, not the bars";
  Vec2 centre = window->WindowToCanvas({500, 250});
  EXPECT_NEAR(centre.x, 540, 2);
  EXPECT_NEAR(centre.y, 960, 2);
  EXPECT_LT(window->WindowToCanvas({10, 250}).x, 0) << "a tap in the bar lands outside the canvas";
}

TEST_F(WindowBackend, FullscreenToggles) {
  bool before = window->IsFullscreen();
  window->ToggleFullscreen();
  window->ToggleFullscreen();
  EXPECT_EQ(window->IsFullscreen(), before);
}

}  // namespace
}  // namespace engine
