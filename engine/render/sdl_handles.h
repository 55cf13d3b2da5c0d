// Owning handles for the SDL objects the render code passes around.
#pragma once

#include <memory>

#include <SDL.h>

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A blank 32-bit ARGB surface, the one pixel format the render code reads and writes.
inline SurfacePtr MakeArgbSurface(int width, int height) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Pixel (x, y) of an ARGB8888 surface, y down as SDL stores it.
inline Uint32 ArgbAt(const SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  return reinterpret_cast<const Uint32*>(row)[x];
}

}  // namespace engine
