// `escape shot` of the showcase fixture (SVG shapes, a rotated and a mirrored sprite, alpha, a mask,
// a line in each of the five languages) against a golden image, and twice against itself.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr LoadArgb(const std::string& path) {
  SurfacePtr raw(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!raw) return {nullptr, SDL_FreeSurface};
  return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
}

int Shoot(const std::string& out, const std::string& extra = "") {
  std::string command = std::string(ESCAPE_BINARY) +
                        " shot --content " ESCAPE_TEST_FIXTURES "/app --scene 1 --mute --data-dir " +
                        ESCAPE_TEST_OUT "/shot-data --out " + out + " " + extra + " > /dev/null";
  return std::system(command.c_str());
}

// Pixels differing by more than `tolerance` in any channel.
size_t DifferentPixels(SDL_Surface* a, SDL_Surface* b, int tolerance) {
  size_t count = 0;
  for (int y = 0; y < a->h; ++y) {
    auto* ra = reinterpret_cast<const uint8_t*>(a->pixels) + y * a->pitch;
    auto* rb = reinterpret_cast<const uint8_t*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; x += 4)
      for (int c = 0; c < 4; ++c)
        if (std::abs(ra[x + c] - rb[x + c]) > tolerance) {
          ++count;
          break;
        }
  }
  return count;
}

TEST(Shot, ShowcaseMatchesTheGoldenImageAndRepeatsExactly) {
  std::filesystem::create_directories(ESCAPE_TEST_OUT);
  std::string first = ESCAPE_TEST_OUT "/showcase_1.png", second = ESCAPE_TEST_OUT "/showcase_2.png";
  ASSERT_EQ(Shoot(first), 0);
  ASSERT_EQ(Shoot(second), 0);
  SurfacePtr a = LoadArgb(first), b = LoadArgb(second),
             golden = LoadArgb(ESCAPE_TEST_FIXTURES "/app/showcase_golden.png");
  ASSERT_TRUE(a && b && golden);
  ASSERT_EQ(a->w, golden->w);
  ASSERT_EQ(a->h, golden->h);
  EXPECT_EQ(DifferentPixels(a.get(), b.get(), 0), 0u) << "two runs gave different pixels";
  // Font hinting or a rasteriser update may move a few edge pixels; a missing shape moves thousands.
  EXPECT_LE(DifferentPixels(a.get(), golden.get(), 24), size_t(a->w * a->h / 500));
}

TEST(Shot, BadArgumentsAndMissingScenesExitWithOneLine) {
  EXPECT_EQ(WEXITSTATUS(std::system(ESCAPE_BINARY " shot --scene 1 2>/dev/null")), 2);
  EXPECT_EQ(WEXITSTATUS(std::system(ESCAPE_BINARY " shot --scene 7 --mute --content " ESCAPE_TEST_FIXTURES
                                                  "/app --out /dev/null 2>/dev/null")),
            1);
}

}  // namespace
