/*
 * Draws the golden scene repeatedly and checks that, once the caches are warm, rebuilding,
 * rendering and presenting a frame leaves both allocation counts where they were.
 */
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "engine/render/detail/software_backend.h"
#include "render_test_support.h"

namespace engine {
namespace {

using namespace test;

TEST(SteadyFrame, RebuildingAndDrawingTheListAllocatesNothing) {
  std::string error;
  auto backend = SoftwareBackend::Create(error);
  ASSERT_TRUE(backend) << error;
  GoldenAssets assets;
  TextRenderer text;
  DrawList list;
  auto frame = [&] {
    text.BeginFrame();
    list.Clear();
    list.SetPixelScale(backend->PixelScale());
    BuildGoldenScene(list, assets, text);
    backend->Render(list);
    backend->Present();
  };
  // The first frames fill the caches; vector sprites shown at several sizes settle on exact rasters.
  for (uint64_t i = 0; i < TextureCache::SETTLE_FRAMES + 5; ++i) frame();

  size_t before = AllocationCount();
  // SDL reports allocations still outstanding, so a block taken and freed within a frame does not
  // show up here.
  int sdlBefore = SDL_GetNumAllocations();
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_EQ(AllocationCount() - before, 0u);
  EXPECT_EQ(SDL_GetNumAllocations() - sdlBefore, 0) << "nor does SDL keep more memory";
  // Guards against passing on an empty scene, which would allocate nothing either.
  EXPECT_GT(list.size(), 10u);
}

}  // namespace
}  // namespace engine
