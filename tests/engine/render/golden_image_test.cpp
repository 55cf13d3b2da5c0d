// The golden image: one scene with every kind of quad, drawn headless and compared with the
// committed PNG. ESCAPE_UPDATE_GOLDENS=1 rewrites the PNG (look at it before committing).
#include <filesystem>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/detail/software_backend.h"
#include "render_test_support.h"

namespace engine {
namespace {

using namespace test;

Bitmap RenderGolden(std::string& error) {
  auto backend = SoftwareBackend::Create(error);
  if (!backend) return {};
  GoldenAssets assets;
  TextRenderer text;
  DrawList list;
  list.SetPixelScale(backend->PixelScale());
  BuildGoldenScene(list, assets, text);
  backend->Render(list);
  return backend->CaptureFrame(error);
}

class GoldenImage : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    frame = RenderGolden(error);
    ASSERT_FALSE(frame.empty()) << error;
    box = Letterbox::Fit(frame.width(), frame.height());
  }
  static void TearDownTestSuite() { frame = {}; }

  // The pixel at canvas point p.
  static Uint32 At(Vec2 p) {
    Vec2 s = box.CanvasToScreen(p);
    return frame.At(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  static bool IsBackground(Vec2 p) { return PixelDifference(At(p), 0xFF1F2938) <= 2; }

  static inline Bitmap frame;
  static inline Letterbox box;
};

TEST_F(GoldenImage, MatchesTheCommittedImage) {
  std::string golden = RenderFixtures() + "/golden_scene.png";
  if (UpdateGoldens()) {
    ASSERT_TRUE(SavePng(frame, golden)) << IMG_GetError();
    GTEST_SKIP() << "rewrote " << golden;
  }
  Bitmap expected = LoadPng(golden);
  ASSERT_FALSE(expected.empty()) << golden << ": " << IMG_GetError() << " (ESCAPE_UPDATE_GOLDENS=1 writes it)";
  Comparison c = Compare(frame, expected, 24);
  ASSERT_TRUE(c.sameSize);
  // A little room for a different font rasteriser build; a moved or missing shape is thousands.
  if (c.differing > frame.width() * frame.height() / 500) {
    std::string actual = (std::filesystem::temp_directory_path() / "golden_scene.actual.png").string();
    SavePng(frame, actual);
    ADD_FAILURE() << c.differing << " pixels differ (worst channel " << c.worst << "); this run drew " << actual;
  }
}

TEST_F(GoldenImage, RendersIdenticalPixelsEveryRun) {
  std::string error;
  Bitmap again = RenderGolden(error);  // fresh back end, fresh caches
  ASSERT_FALSE(again.empty()) << error;
  Comparison c = Compare(frame, again, 0);
  EXPECT_TRUE(c.sameSize);
  EXPECT_EQ(c.differing, 0);
}

TEST_F(GoldenImage, EveryLanguageLineHasInk) {
  for (size_t i = 0; i < GOLDEN_LINES.size(); ++i) {
    Rect r = GoldenLineRect(i);
    Vec2 topLeft = box.CanvasToScreen({r.xMin, r.yMax}), bottomRight = box.CanvasToScreen({r.xMax, r.yMin});
    int ink = InkPixels(frame, static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                        static_cast<int>(bottomRight.x), static_cast<int>(bottomRight.y), 0xFF1F2938);
    EXPECT_GT(ink, 300) << GOLDEN_LINES[i].text;
  }
}

TEST_F(GoldenImage, MirroringAndRotationComeFromTheMatrix) {
  // The arrow head is on the +x side of the image: right of centre normally, left when mirrored.
  EXPECT_FALSE(IsBackground({700, 850})) << "mirrored head";
  EXPECT_TRUE(IsBackground({860, 850}));
  // Turned 30 degrees anticlockwise, the head rises: above the shaft's line on the right.
  Vec2 head = Affine2D::TRS({300, 820}, 30, {1, 1}).Apply({100, 0});
  EXPECT_FALSE(IsBackground(head));
  EXPECT_TRUE(IsBackground({400, 820 - 60}));
}

TEST_F(GoldenImage, ClipsCutSpritesAndAnEmptyClipHidesEverything) {
  EXPECT_FALSE(IsBackground({300, 240})) << "panel inside its clip";
  EXPECT_TRUE(IsBackground({420, 240})) << "panel beyond the clip's right edge";
  EXPECT_TRUE(IsBackground({250, 60})) << "panel below the clip";
  EXPECT_TRUE(IsBackground({900, 120})) << "circle inside a clip that intersects to nothing";
}

TEST_F(GoldenImage, TranslucencyBlendsOverWhatIsBelow) {
  // The star (#f7c531) at half alpha over the light square (242): halfway between the two.
  auto c = Channels(At({560, 470}));
  EXPECT_NEAR(c[1], (247 + 242) / 2, 4);
  EXPECT_NEAR(c[2], (197 + 242) / 2, 4);
  EXPECT_NEAR(c[3], (49 + 242) / 2, 4);
}

}  // namespace
}  // namespace engine
