#include "engine/render/svg_document.h"

#include <SDL.h>

#include "engine/render/detail/sdl_handles.h"

// The rasteriser is built with SDL's C runtime functions in place of the C library's, exactly as the
// image library builds its own copy: the same code with the same maths gives the same pixels, so
// pictures do not change by a bit when rasterised here rather than there.
#define free SDL_free
#define malloc SDL_malloc
#undef memcpy
#define memcpy SDL_memcpy
#undef memset
#define memset SDL_memset
#define qsort SDL_qsort
#define realloc SDL_realloc
#define sscanf SDL_sscanf
#undef strchr
#define strchr SDL_strchr
#undef strcmp
#define strcmp SDL_strcmp
#undef strncmp
#define strncmp SDL_strncmp
#undef strncpy
#define strncpy SDL_strlcpy
#define strlen SDL_strlen
#define strstr SDL_strstr
#define strtol SDL_strtol
#define strtoll SDL_strtoll
#define acosf SDL_acosf
#define atan2f SDL_atan2f
#define cosf SDL_cosf
#define ceilf SDL_ceilf
#define fabs SDL_fabs
#define fabsf SDL_fabsf
#define floorf SDL_floorf
#define fmodf SDL_fmodf
#define pow SDL_pow
#define sinf SDL_sinf
#define sqrt SDL_sqrt
#define sqrtf SDL_sqrtf
#define tanf SDL_tanf
#define roundf SDL_roundf
#ifndef FLT_MAX
#define FLT_MAX 3.402823466e+38F
#endif

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define NSVG_EXPORT static
#define NANOSVG_IMPLEMENTATION
#include "third_party/nanosvg/nanosvg.h"
#define NANOSVGRAST_IMPLEMENTATION
#include "third_party/nanosvg/nanosvgrast.h"
#pragma GCC diagnostic pop

#undef free
#undef malloc
#undef memcpy
#undef memset
#undef qsort
#undef realloc
#undef sscanf
#undef strchr
#undef strcmp
#undef strncmp
#undef strncpy
#undef strlen
#undef strstr
#undef strtol
#undef strtoll

namespace engine {

std::shared_ptr<const SvgDocument> SvgDocument::Parse(std::string source, const std::string& name, std::string& error) {
  // The parser writes into the text it reads; `source` is this function's own copy.
  NSVGimage* image = nsvgParse(source.data(), "px", 96.0f);
  if (!image || image->width <= 0.0f || image->height <= 0.0f) {
    if (image) nsvgDelete(image);
    error = "sprite '" + name + "' is not a readable SVG: the document has no drawable size";
    return nullptr;
  }
  return std::shared_ptr<const SvgDocument>(new SvgDocument(image));
}

SvgDocument::~SvgDocument() { nsvgDelete(image_); }

Vec2 SvgDocument::Size() const { return {image_->width, image_->height}; }

SurfacePtr SvgDocument::Rasterize(int width, int height, std::string& error) const {
  float scale = 1.0f;
  if (width > 0 && height > 0) scale = SDL_min(float(width) / image_->width, float(height) / image_->height);
  else if (width > 0) scale = float(width) / image_->width;
  else if (height > 0) scale = float(height) / image_->height;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(
      0, int(SDL_ceilf(image_->width * scale)), int(SDL_ceilf(image_->height * scale)), 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    error = std::string("cannot make a surface: ") + SDL_GetError();
    return nullptr;
  }
  // A rasteriser is scratch memory for one call; each call has its own, so threads share nothing.
  NSVGrasterizer* rasterizer = nsvgCreateRasterizer();
  if (!rasterizer) {
    error = "cannot make an SVG rasteriser (out of memory)";
    return nullptr;
  }
  nsvgRasterize(rasterizer, image_, 0.0f, 0.0f, scale, static_cast<unsigned char*>(surface->pixels), surface->w,
                surface->h, surface->pitch);
  nsvgDeleteRasterizer(rasterizer);
  return surface;
}

}  // namespace engine
