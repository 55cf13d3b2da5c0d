// SoftwareBackend: draws into a surface in memory with SDL's software renderer. Used headless, for
// screenshots and tests; the same list gives the same pixels on every run.
#pragma once

#include <memory>
#include <string>

#include "engine/render/detail/sdl_renderer_backend.h"

namespace engine {

class SoftwareBackend : public SdlRendererBackend {
 public:
  static constexpr int DEFAULT_WIDTH = 540;
  static constexpr int DEFAULT_HEIGHT = 960;

  // Null with `error` set when the surface or renderer cannot be made.
  static std::unique_ptr<SoftwareBackend> Create(int width, int height, std::string& error);
  static std::unique_ptr<SoftwareBackend> Create(std::string& error) {
    return Create(DEFAULT_WIDTH, DEFAULT_HEIGHT, error);
  }
  ~SoftwareBackend() override;

  // The whole output, bars included.
  const SDL_Surface* surface() const { return surface_.get(); }

 private:
  SoftwareBackend() = default;
  SurfacePtr surface_;
};

}  // namespace engine
