/*
 * Exercises sprites from source to pixels: sizes read from SVG markup, errors for paths that
 * cannot be loaded, sharing of a live sprite between loads, and the exact ARGB values of PNGs,
 * surfaces and SVG rasters. Fixtures come through LoadFixture, which sets the content root on
 * every call, so a test that points the root elsewhere does not upset a later one that uses
 * fixtures. The last test rasterises one parsed document from four threads at once and compares
 * each result, byte by byte, with what SDL_image makes of the same file.
 */
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/svg_document.h"
#include "engine/render/svg_size.h"
#include "render_test_support.h"

namespace engine {
namespace {

using test::LoadFixture;
using test::RenderFixtures;

TEST(Sprite, VectorNaturalSizeIsTheDocumentsSize) {
  struct Case {
    const char* file;
    Vec2 size;
  };
  // Each file states its size in a different way, so each row takes another route to the result.
  // The panel's 288 x 192 at 96 dpi is 3 by 2 inches.
  const Case cases[] = {
      {"circle.svg", {100, 100}},  // width and height
      {"star.svg", {120, 120}},    // viewBox only
      {"arrow.svg", {160, 80}},    // px units, no viewBox
      {"panel.svg", {288, 192}},   // inches at 96 dpi
  };
  for (const Case& c : cases) {
    auto sprite = LoadFixture(c.file);
    ASSERT_TRUE(sprite) << c.file;
    EXPECT_TRUE(sprite->IsVector());
    EXPECT_EQ(sprite->NaturalSize(), c.size) << c.file;
    EXPECT_EQ(sprite->path(), c.file);
  }
}

TEST(Sprite, SvgSizeReadsTheRootElementOnly) {
  struct Case {
    const char* source;
    bool ok;
    Vec2 size;
  };
  // Points become pixels at 96 / 72, so 24pt by 12pt reads as 32 x 16. With a width of 50 and a
  // viewBox of 100 x 40, the height follows as 50 * 40 / 100 = 20. The svgx inside a comment must
  // be passed over, and a zero side is refused like a missing size.
  const Case cases[] = {
      {R"(<svg width="30" height="40">)", true, {30, 40}},
      {R"(<?xml version="1.0"?><!-- <svgx width="1"> --><svg height='12pt' width='24pt'>)", true, {32, 16}},
      {R"(<svg stroke-width="5" viewBox="0 0 10 20">)", true, {10, 20}},            // not fooled by stroke-width
      {R"(<svg width="100%" height="100%" viewBox="0,0,64,32">)", true, {64, 32}},  // percentages defer to the viewBox
      {R"(<svg width="50" viewBox="0 0 100 40">)", true, {50, 20}},                 // one side keeps the aspect
      {R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)", false, {}},
      {R"(<svg width="0" height="10">)", false, {}},
      {"not svg at all", false, {}},
  };
  for (const Case& c : cases) {
    Vec2 size;
    EXPECT_EQ(ParseSvgSize(c.source, size), c.ok) << c.source;
    // The size is compared only after a success; what a failed parse leaves in it is not part of
    // the contract tested here.
    if (c.ok) {
      EXPECT_EQ(size, c.size) << c.source;
    }
  }
}

TEST(Sprite, BadAssetsFailWithTheFileNamed) {
  Assets::SetContentRoot(RenderFixtures());
  struct Case {
    const char* path;
    const char* mentions;
  };
  // The fixture root ends in "render", so finding "render/missing.svg" in the message shows that
  // it gives the resolved path and not just the asset name. "../render/circle.svg" would lead back
  // to a real fixture, yet it must be refused because it steps out of the root.
  const Case cases[] = {
      {"missing.svg", "render/missing.svg"},
      {"missing.png", "render/missing.png"},
      {"broken.svg", "render/broken.svg"},        // no <svg> at all
      {"truncated.svg", "render/truncated.svg"},  // cut off mid-path, no size
      {"circle.svg/", "circle.svg"},              // a folder-like path
      {"../render/circle.svg", "leaves the content root"},
      {"/etc/hostname", "relative to the content root"},
      {"", "empty asset path"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto sprite = Sprite::LoadAsset(c.path, error);
    EXPECT_FALSE(sprite) << c.path;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.path << ": " << error;
  }
}

TEST(Sprite, LoadingAPathTwiceSharesTheSpriteWhileItLives) {
  // Empties the cache so that the result does not depend on sprites loaded by earlier tests.
  Sprite::ClearAssetCache();
  auto first = LoadFixture("circle.svg");
  auto second = LoadFixture("circle.svg");
  EXPECT_EQ(first, second);
  // The id is copied now because both handles are released next. Both must go, since one remaining
  // owner would keep the sprite alive and the third load could share it.
  uint64_t firstId = first->id();
  first.reset();
  second.reset();
  auto again = LoadFixture("circle.svg");
  EXPECT_NE(again->id(), firstId) << "ids are never reused, so no cache can confuse two sprites";
}

TEST(Sprite, PngLoadsWithItsPixelSizeAndExactPixels) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "escape_render_sprite_test";
  fs::create_directories(dir);
  Bitmap pixels(3, 2);
  // Half-transparent white is the telling value: if colour were multiplied by alpha on the way,
  // 0x80FFFFFF would come back as 0x80808080.
  Uint32 values[6] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF, 0xFF000000, 0x00000000};
  // Index i runs along the rows of a 3 x 2 picture: i = 4 lands in column 1, row 1.
  for (int i = 0; i < 6; ++i) pixels.Set(i % 3, i / 3, values[i]);
  ASSERT_TRUE(test::SavePng(pixels, (dir / "dots.png").string())) << IMG_GetError();

  Assets::SetContentRoot(dir.string());
  std::string error;
  auto sprite = Sprite::LoadAsset("dots.png", error);
  ASSERT_TRUE(sprite) << error;
  EXPECT_FALSE(sprite->IsVector());
  EXPECT_EQ(sprite->NaturalSize(), (Vec2{3, 2}));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(sprite->pixels()->At(i % 3, i / 3), values[i]) << i;
  fs::remove_all(dir);
}

TEST(Sprite, FromSurfaceConvertsAnyFormatToArgb) {
  // 24-bit RGB, the layout of an opaque PNG: the sprite still reads as ARGB, alpha opaque.
  SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 24, SDL_PIXELFORMAT_RGB24));
  ASSERT_TRUE(rgb);
  SDL_FillRect(rgb.get(), nullptr, SDL_MapRGB(rgb->format, 0x11, 0x22, 0x33));
  // The move hands the surface over, so rgb is empty from here on. The natural size passed in is
  // independent of the pixels: 2 x 2 pixels are shown as 40 x 40.
  auto sprite = Sprite::FromSurface(std::move(rgb), {40, 40}, "snapshot");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->pixels()->At(1, 1), 0xFF112233u);
  EXPECT_EQ(sprite->NaturalSize(), (Vec2{40, 40}));
  EXPECT_EQ(Sprite::FromSurface(SurfacePtr()), nullptr);
  EXPECT_EQ(Sprite::FromBitmap(Bitmap()), nullptr);
  EXPECT_EQ(Sprite::FromBitmap(Bitmap(3, 2))->NaturalSize(), (Vec2{3, 2}));
}

TEST(Sprite, VectorRasterisesSharpAtTheAskedSize) {
  auto arrow = LoadFixture("arrow.svg");  // 160 x 80
  std::string error;
  // The raster covers the asked box and keeps the aspect: 400 / 160 = 2.5 beats 100 / 80 = 1.25,
  // which gives 400 x 200.
  SurfacePtr wide = arrow->Rasterize(400, 100, error);  // width needs the larger scale
  ASSERT_TRUE(wide) << error;
  EXPECT_EQ(wide->w, 400);
  EXPECT_EQ(wide->h, 200);
  // Here the height decides: 300 / 80 = 3.75 beats 100 / 160 = 0.625, which gives 600 x 300.
  SurfacePtr tall = arrow->Rasterize(100, 300, error);
  ASSERT_TRUE(tall) << error;
  EXPECT_EQ(tall->w, 600);
  EXPECT_EQ(tall->h, 300);
}

// The document is parsed once and rasterised here, on any thread, at every size: the pixels must be
// the image library's own for the same file and size, or every screenshot would move.
TEST(Sprite, ParsedDocumentRastersTheImageLibrarysPixelsFromAnyThread) {
  const char* names[] = {"circle.svg", "star.svg", "arrow.svg", "panel.svg"};
  // A zero leaves that side to follow from the other, so 0 x 91 turns the 160 x 80 arrow into 182
  // x 91.
  const std::pair<int, int> sizes[] = {{1, 0}, {37, 0}, {0, 91}, {256, 0}, {1080, 0}};
  for (const char* name : names) {
    auto sprite = LoadFixture(name);
    ASSERT_TRUE(sprite && sprite->svg());
    std::string file = RenderFixtures() + "/" + name;
    for (const auto& size : sizes) {
      // Plain names, not a structured binding: the threads below capture them.
      const int w = size.first, h = size.second;
      // The loader leaves its stream open: it is closed here.
      SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
      SurfacePtr expected(IMG_LoadSizedSVG_RW(stream, w, h));
      if (stream) SDL_RWclose(stream);
      ASSERT_TRUE(expected) << IMG_GetError();
      // Each thread writes only its own slot, so no lock is needed.
      SurfacePtr ours[4];
      std::vector<std::thread> threads;
      for (SurfacePtr& out : ours)
        threads.emplace_back([&] {
          std::string error;
          out = sprite->svg()->Rasterize(w, h, error);
        });
      // The threads hold references to the slots and to w and h, so they must all be joined before
      // the results are read or this scope ends.
      for (std::thread& t : threads) t.join();
      for (const SurfacePtr& got : ours) {
        ASSERT_TRUE(got) << name;
        // Format and size must agree first, or the byte comparison below would mean nothing.
        ASSERT_EQ(got->format->format, expected->format->format);
        ASSERT_EQ(got->w, expected->w) << name << " at " << w << "x" << h;
        ASSERT_EQ(got->h, expected->h) << name << " at " << w << "x" << h;
        // Rows are compared one at a time, over w * 4 bytes, because the pitch may include padding
        // whose content is undefined.
        for (int y = 0; y < got->h; ++y) {
          const auto* a = static_cast<const Uint8*>(got->pixels) + y * got->pitch;
          const auto* b = static_cast<const Uint8*>(expected->pixels) + y * expected->pitch;
          ASSERT_EQ(std::memcmp(a, b, size_t(got->w) * 4), 0) << name << " at " << w << "x" << h << ", row " << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace engine
