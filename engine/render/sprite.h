// Sprite: an image asset that draw commands show. Three kinds share one face:
//   - vector (SVG): parsed once at load, the parsed document kept and rasterised sharp at every
//     size it is drawn at;
//   - raster (PNG, or pixels made at run time such as a rendered text line or a snapshot);
// Back ends turn a sprite into their own textures lazily (a texture belongs to one renderer), so a
// sprite holds no GPU state and can be shown by any back end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

class SurfacePtr;  // engine/render/detail/sdl_handles.h
class SvgDocument;

class Sprite {
 public:
  // Loads content/<path>. Loading the same path again while the first sprite lives returns that
  // sprite. On failure: null, and `error` names the file and the reason.
  static std::shared_ptr<Sprite> LoadAsset(const std::string& path, std::string& error);
  // A raster sprite from pixels made at run time. naturalSize is in canvas units; {0, 0} means the
  // pixel size. Null for an empty bitmap.
  static std::shared_ptr<Sprite> FromBitmap(Bitmap pixels, Vec2 naturalSize = {}, const std::string& name = "pixels");
  // The same from a surface the engine's SDL code made (any format; it is converted).
  static std::shared_ptr<Sprite> FromSurface(SurfacePtr surface, Vec2 naturalSize = {},
                                             const std::string& name = "pixels");

  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;
  ~Sprite();

  // Unique for the life of the process, never reused: back ends key their textures by it.
  uint64_t id() const { return id_; }
  // The asset path it was loaded from, or the name it was made with.
  const std::string& path() const { return path_; }
  // Size in canvas units: the SVG's width and height, a PNG's pixel size, or what it was made with.
  Vec2 NaturalSize() const { return naturalSize_; }
  bool IsVector() const { return svg_ != nullptr; }

  // Raster sprites: the pixels. Null for vector sprites.
  const Bitmap* pixels() const { return IsVector() ? nullptr : &pixels_; }
  // Vector sprites: a rasterisation covering at least width x height pixels, aspect kept (the
  // larger of the two scales wins). Null with `error` set on failure or for raster sprites.
  // Safe to call from any thread.
  SurfacePtr Rasterize(int width, int height, std::string& error) const;
  // Vector sprites: the parsed document (worker threads rasterise it without holding the sprite,
  // whose end must happen on the thread that draws). Null for raster sprites.
  const std::shared_ptr<const SvgDocument>& svg() const { return svg_; }
  // What Rasterize does, for a document whose sprite is not at hand (worker threads).
  static SurfacePtr RasterizeDocument(const SvgDocument& document, Vec2 naturalSize, const std::string& name, int width,
                                      int height, std::string& error);

  // Forgets which paths are loaded (tests change the content root between cases).
  static void ClearAssetCache();

 private:
  struct Token {};

 public:
  explicit Sprite(Token);

 private:
  static std::shared_ptr<Sprite> LoadSvg(const std::string& path, const std::string& file, std::string& error);
  static std::shared_ptr<Sprite> LoadRaster(const std::string& path, const std::string& file, std::string& error);

  uint64_t id_;
  std::string path_;
  Vec2 naturalSize_;
  Bitmap pixels_;
  std::shared_ptr<const SvgDocument> svg_;
};

}  // namespace engine
