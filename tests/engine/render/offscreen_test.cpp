#include <filesystem>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/detail/software_backend.h"
#include "render_test_support.h"

namespace engine {
namespace {

using namespace test;

TEST(Offscreen, ASnapshotShowsWhatTheSubtreeLookedLike) {
  std::string error;
  auto backend = SoftwareBackend::Create(540, 960, error);
  ASSERT_TRUE(backend) << error;
  GoldenAssets assets;
  TextRenderer text;

  // The "subtree": an opaque card with a sprite and a line of text, in canvas units.
  const Rect region{100, 600, 700, 1000};
  auto drawCard = [&](DrawList& list) {
    list.AddRect({}, region, {0.9f, 0.85f, 0.7f, 1});
    list.AddRect(Affine2D::TRS({300, 800}, 20, {1, 1}), Centered({220, 220}), Color::White(), assets.star);
    TextStyle style;
    style.fontSize = 60;
    style.language = TextLanguage::Japanese;
    text.Draw(list, "\xE8\x84\xB1\xE5\x87\xBA", style, {}, {420, 650, 700, 950}, Color::Black());
  };

  DrawList direct;
  direct.SetPixelScale(backend->PixelScale());
  drawCard(direct);
  backend->Render(direct);
  Bitmap expected = backend->CaptureFrame(error);

  DrawList card;
  card.SetPixelScale(backend->PixelScale());
  drawCard(card);
  auto snapshot = backend->RenderToSprite(card, region, 300, 200, error);  // the region at the frame's scale
  ASSERT_TRUE(snapshot) << error;
  EXPECT_EQ(snapshot->NaturalSize(), region.Size());
  card.Clear();  // the snapshot no longer needs the subtree

  DrawList shown;
  shown.AddRect({}, region, Color::White(), snapshot);
  backend->Render(shown);
  Bitmap actual = backend->CaptureFrame(error);
  Comparison c = Compare(expected, actual, 2);
  EXPECT_EQ(c.differing, 0) << "worst channel " << c.worst;
  if (c.differing) {
    SavePng(expected, "/tmp/offscreen_expected.png");
    SavePng(actual, "/tmp/offscreen_actual.png");
  }

  // Any back end can show it: the pixels travel with the sprite.
  auto other = SoftwareBackend::Create(540, 960, error);
  other->Render(shown);
  Bitmap elsewhere = other->CaptureFrame(error);
  EXPECT_EQ(Compare(expected, elsewhere, 2).differing, 0);
}

// Quarter turns: SDL's software renderer draws an axis-aligned pair of triangles as a plain copy,
// which would show a picture at 90 degrees upright and at -90 upside down. A picture with four
// coloured quadrants, turned, must put each colour where the turn takes it.
TEST(Offscreen, QuarterTurnsAndMirrorsLandEachQuadrantWhereTheTurnTakesIt) {
  constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, WHITE = 0xFFFFFFFF;
  Bitmap quadrants(8, 8);  // rows top to bottom: red | green over blue | white
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) quadrants.data()[y * 8 + x] = y < 4 ? (x < 4 ? RED : GREEN) : (x < 4 ? BLUE : WHITE);
  auto sprite = Sprite::FromBitmap(std::move(quadrants), {8, 8}, "quadrants");

  struct Case {
    float degrees;
    Vec2 scale;
    uint32_t topLeft, topRight, bottomLeft, bottomRight;  // on the screen
  };
  const Case cases[] = {
      {0, {1, 1}, RED, GREEN, BLUE, WHITE},    {90, {1, 1}, GREEN, WHITE, RED, BLUE},
      {-90, {1, 1}, BLUE, RED, WHITE, GREEN},  {270, {1, 1}, BLUE, RED, WHITE, GREEN},
      {180, {1, 1}, WHITE, BLUE, GREEN, RED},  {90, {-1, 1}, RED, BLUE, GREEN, WHITE},
      {-90, {-1, 1}, WHITE, GREEN, BLUE, RED},
  };
  std::string error;
  auto backend = SoftwareBackend::Create(540, 960, error);
  ASSERT_TRUE(backend) << error;
  for (const Case& c : cases) {
    DrawList list;
    list.SetPixelScale(backend->PixelScale());
    list.AddRect(Affine2D::TRS({540, 960}, c.degrees, c.scale), Centered({400, 400}), Color::White(), sprite);
    backend->Render(list);
    Bitmap frame = backend->CaptureFrame(error);
    ASSERT_FALSE(frame.empty()) << error;
    // The picture spans 200 x 200 pixels around the frame's centre (270, 480); sample each quarter.
    auto at = [&](int dx, int dy) { return frame.At(270 + dx, 480 + dy) | 0xFF000000u; };
    SCOPED_TRACE(::testing::Message() << c.degrees << " degrees, scale x " << c.scale.x);
    EXPECT_EQ(at(-50, -50), c.topLeft);
    EXPECT_EQ(at(50, -50), c.topRight);
    EXPECT_EQ(at(-50, 50), c.bottomLeft);
    EXPECT_EQ(at(50, 50), c.bottomRight);
  }
}

TEST(Offscreen, BadSizesAreRefused) {
  std::string error;
  auto backend = SoftwareBackend::Create(540, 960, error);
  DrawList list;
  EXPECT_FALSE(backend->RenderToSprite(list, {0, 0, 100, 100}, 0, 10, error));
  EXPECT_FALSE(backend->RenderToSprite(list, {0, 0, 0, 100}, 10, 10, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(SoftwareBackend::Create(0, 960, error));
}

TEST(Offscreen, ScreenshotsAreWrittenAsPng) {
  std::string error;
  auto backend = SoftwareBackend::Create(54, 96, error);
  DrawList list;
  list.AddRect({}, {0, 0, 540, 960}, {1, 0, 0, 1});
  backend->Render(list);
  std::string path = (std::filesystem::temp_directory_path() / "escape_render_shot" / "shot.png").string();
  ASSERT_TRUE(backend->SaveScreenshot(path, error)) << error;
  Bitmap loaded = LoadPng(path);
  EXPECT_EQ(loaded.width(), 54);
  EXPECT_FALSE(backend->SaveScreenshot("/proc/no/such/dir/shot.png", error));
  EXPECT_NE(error.find("/proc/no/such/dir/shot.png"), std::string::npos) << error;
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

}  // namespace
}  // namespace engine
