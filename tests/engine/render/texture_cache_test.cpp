#include <algorithm>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "engine/render/detail/software_backend.h"
#include "render_test_support.h"

namespace engine {
namespace {

using test::Centered;
using test::LoadFixture;

TEST(TextureCache, BucketLadderStepsAtMostAQuarter) {
  const std::pair<float, int> cases[] = {{0.2f, 1},  {1, 1},     {8, 8},     {8.5f, 10}, {9, 10},
                                         {100, 112}, {128, 128}, {129, 160}, {540, 640}, {1080, 1280}};
  for (auto [pixels, bucket] : cases) EXPECT_EQ(TextureCache::Bucket(pixels), bucket) << pixels;
  for (int n = 9; n < 5000; ++n) {
    int b = TextureCache::Bucket(static_cast<float>(n));
    ASSERT_GE(b, n);
    ASSERT_LE(b, n + n / 4) << n;
  }
}

class TextureCacheFrames : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    backend = SoftwareBackend::Create(1080, 1920, error);
    ASSERT_TRUE(backend) << error;
    star = LoadFixture("star.svg");
  }
  // One frame showing the star at `position`, `size` canvas units wide; returns its texture width.
  int Frame(Vec2 position, float size) {
    list.Clear();
    list.AddRect(Affine2D::TRS(position, 0, {1, 1}), Centered({size, size}), Color::White(), star);
    backend->Render(list);
    SDL_Texture* texture = backend->textures().Get(*star, size, size);
    int w = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, nullptr);
    return w;
  }
  std::unique_ptr<SoftwareBackend> backend;
  std::shared_ptr<Sprite> star;
  DrawList list;
};

// Asked for ahead, a picture is made on a worker and uploaded in spare time; the frame that shows
// it then makes nothing, and asking again for what is there or on its way makes nothing either.
TEST_F(TextureCacheFrames, APictureAskedForAheadIsMadeOffTheFrameThatShowsIt) {
  TextureCache& cache = backend->textures();
  cache.Prefetch(*star, 240, 240, false);
  cache.Prefetch(*star, 240, 240, false);
  while (cache.UploadReady(1.0) > 0) std::this_thread::yield();
  EXPECT_EQ(cache.CreatedCount(), 1u);
  EXPECT_EQ(Frame({540, 900}, 240), 240);
  EXPECT_EQ(cache.CreatedCount(), 1u) << "the frame found its picture made";
  cache.Prefetch(*star, 240, 240, false);
  EXPECT_EQ(cache.UploadReady(1.0), 0u);

  // Shown before its worker is done, the picture is taken from the job, not made twice.
  cache.Prefetch(*star, 600, 600, false);
  EXPECT_EQ(Frame({540, 900}, 600), 600);
  EXPECT_EQ(cache.UploadReady(1.0), 0u);
  EXPECT_EQ(cache.CreatedCount(), 2u);
}

// A full-screen picture made ahead reaches its texture a band of rows per call when spare time is
// short, one band at least; a frame that shows it half uploaded gets all of it, never the part.
TEST_F(TextureCacheFrames, ALargePictureIsUploadedInBandsAndNeverShownHalfMade) {
  TextureCache& cache = backend->textures();
  const int size = 1000;
  cache.Prefetch(*star, size, size, false);
  while (cache.UploadsInProgress() == 0) {
    cache.UploadReady(0);
    std::this_thread::yield();
  }
  int calls = 1;  // the call that took the picture uploaded its first band
  do ++calls;
  while (cache.UploadReady(0) > 0);
  EXPECT_EQ(cache.CreatedCount(), 1u);
  int width = 0, height = 0;
  SDL_QueryTexture(cache.Get(*star, size, size), nullptr, nullptr, &width, &height);
  const int rowsPerBand = TextureCache::UPLOAD_BAND_PIXELS / width;
  EXPECT_EQ(calls, (height + rowsPerBand - 1) / rowsPerBand);
  EXPECT_GE(calls, 3);

  // The same picture one pixel larger, shown after its first band: the frame finishes it.
  cache.Prefetch(*star, size + 1, size + 1, false);
  while (cache.UploadsInProgress() == 0) {
    cache.UploadReady(0);
    std::this_thread::yield();
  }
  EXPECT_EQ(Frame({540, 960}, size + 1), size + 1);
  EXPECT_EQ(cache.UploadsInProgress(), 0u);
  std::string error;
  Bitmap shown = backend->CaptureFrame(error);
  auto fresh = SoftwareBackend::Create(1080, 1920, error);
  ASSERT_TRUE(fresh) << error;
  fresh->Render(list);
  Bitmap direct = fresh->CaptureFrame(error);
  ASSERT_EQ(shown.width(), direct.width());
  EXPECT_TRUE(std::equal(shown.data(), shown.data() + size_t(shown.width()) * shown.height(), direct.data()))
      << "the frame showed a texture other than the whole picture";
}

TEST_F(TextureCacheFrames, SlidingASpriteRasterisesItOnce) {
  for (int frame = 0; frame < 60; ++frame) Frame({100.0f + frame * 13.7f, 900}, 240);
  EXPECT_EQ(backend->textures().CreatedCount(), 1u);
  EXPECT_EQ(Frame({500, 900}, 240), 240) << "exact size: a still sprite is pixel-sharp";
}

TEST_F(TextureCacheFrames, ScaleTweenRasterisesOnTheLadderThenSettlesExactly) {
  const int FRAMES = 60;
  for (int frame = 0; frame <= FRAMES; ++frame) Frame({540, 960}, 60 + 540.0f * frame / FRAMES);
  uint64_t duringTween = backend->textures().CreatedCount();
  EXPECT_LE(duringTween, 16u) << "one rasterisation per ladder step, not per frame";
  EXPECT_LE(backend->textures().TextureCount(), static_cast<size_t>(TextureCache::MAX_SIZES_PER_SPRITE));

  int settled = 0;
  for (uint64_t frame = 0; frame <= TextureCache::SETTLE_FRAMES + 1; ++frame) settled = Frame({540, 960}, 600);
  EXPECT_EQ(settled, 600);
  EXPECT_EQ(backend->textures().CreatedCount(), duringTween + 1);
}

TEST_F(TextureCacheFrames, ADestroyedSpriteLeavesNoTextureBehind) {
  Frame({540, 960}, 240);
  EXPECT_EQ(backend->textures().TextureCount(), 1u);
  list.Clear();
  star.reset();
  test::GoldenAssets keepOthersAlive;  // unrelated sprites are untouched
  EXPECT_EQ(backend->textures().TextureCount(), 0u);
}

}  // namespace
}  // namespace engine
