/*
 * Draws into an SDL surface in memory instead of a window. Create makes the surface first and then
 * SDL's software renderer on top of it, handing the renderer to Attach; each failure returns null
 * with the reason in `error`.
 */
#include "engine/render/detail/software_backend.h"

namespace engine {

std::unique_ptr<SoftwareBackend> SoftwareBackend::Create(int width, int height, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "software surface needs a positive size, got " + std::to_string(width) + "x" + std::to_string(height);
    return nullptr;
  }
  std::unique_ptr<SoftwareBackend> backend(new SoftwareBackend());
  backend->surface_ = MakeArgbSurface(width, height);
  if (!backend->surface_) {
    error = std::string("cannot make a software surface: ") + SDL_GetError();
    return nullptr;
  }
  // The renderer borrows the surface's pixels without owning them, so surface_ has to outlive it.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(backend->surface_.get());
  if (!renderer) {
    error = std::string("cannot make a software renderer: ") + SDL_GetError();
    return nullptr;
  }
  backend->Attach(renderer);
  return backend;
}

std::unique_ptr<RenderBackend> RenderBackend::CreateSoftware(int width, int height, std::string& error) {
  return SoftwareBackend::Create(width, height, error);
}

SoftwareBackend::~SoftwareBackend() {
  // The renderer draws on surface_, so it goes first.
  Detach();
}

}  // namespace engine
