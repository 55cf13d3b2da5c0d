// Shuts SDL down after the last test, so the leak checker sees SDL's per-thread state released.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {
class SdlShutdown : public testing::Environment {
 public:
  void TearDown() override {
    IMG_Quit();
    SDL_Quit();
  }
};
testing::Environment* const sdlShutdown = testing::AddGlobalTestEnvironment(new SdlShutdown);
}  // namespace
