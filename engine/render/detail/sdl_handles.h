// Owning handles for the SDL objects the render code passes around, and the bridge between SDL
// surfaces and the engine's Bitmap.
#pragma once

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "engine/render/bitmap.h"

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
// A class rather than an alias, so that public headers can name it without seeing SDL.
class SurfacePtr : public std::unique_ptr<SDL_Surface, SurfaceDeleter> {
 public:
  using std::unique_ptr<SDL_Surface, SurfaceDeleter>::unique_ptr;
};

// A blank 32-bit ARGB surface, the one pixel format the render code reads and writes.
inline SurfacePtr MakeArgbSurface(int width, int height) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Pixel (x, y) of an ARGB8888 surface, y down as SDL stores it.
inline Uint32 ArgbAt(const SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  return reinterpret_cast<const Uint32*>(row)[x];
}

// Whether every pixel of a 32-bit surface is fully opaque (true for a format without alpha). Drawn
// without a tint, such a picture hides whatever lies below it.
inline bool IsOpaque(const SDL_Surface* surface) {
  if (!surface || surface->format->BytesPerPixel != 4) return false;
  const Uint32 mask = surface->format->Amask;
  if (!mask) return true;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & mask) != mask) return false;
  }
  return true;
}

// A surface over the bitmap's own pixels: nothing is copied, so the bitmap must outlive it.
inline SurfacePtr SurfaceOver(const Bitmap& bitmap) {
  if (bitmap.empty()) return nullptr;
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.data()), bitmap.width(),
                                                       bitmap.height(), 32, bitmap.pitch(), SDL_PIXELFORMAT_ARGB8888));
}

// A copy of any surface as a bitmap (converted to ARGB8888). Empty when the surface is null or
// cannot be converted.
inline Bitmap ToBitmap(const SDL_Surface* surface) {
  if (!surface) return {};
  SurfacePtr converted;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted = SurfacePtr(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return {};
    surface = converted.get();
  }
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height(); ++y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    std::copy_n(reinterpret_cast<const Uint32*>(row), bitmap.width(), bitmap.data() + size_t(y) * bitmap.width());
  }
  return bitmap;
}

}  // namespace engine
