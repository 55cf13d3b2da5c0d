#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <SDL_image.h>

#include "engine/data/assets.h"
#include "engine/platform/file_read.h"
#include "engine/render/detail/sdl_handles.h"
#include "engine/render/detail/texture_cache.h"
#include "engine/render/svg_document.h"
#include "engine/render/svg_size.h"

namespace engine {

namespace {

uint64_t NextSpriteId() {
  static uint64_t next = 0;
  return ++next;
}

std::unordered_map<std::string, std::weak_ptr<Sprite>>& LoadedAssets() {
  static std::unordered_map<std::string, std::weak_ptr<Sprite>> loaded;
  return loaded;
}

bool EndsWith(const std::string& s, const char* suffix) {
  size_t n = std::char_traits<char>::length(suffix);
  if (s.size() < n) return false;
  return std::equal(s.end() - n, s.end(), suffix, [](char a, char b) { return std::tolower(a) == b; });
}

// "cannot read sprite 'FILE': REASON", or empty when read.
std::string ReadSpriteFile(const std::string& file, std::string& bytes) {
  FileRead::Result read = FileRead::Whole(file, FileRead::CONTENT_MAX_BYTES, bytes);
  return read ? std::string() : "cannot read sprite '" + file + "': " + read.reason;
}

}  // namespace

Sprite::Sprite(Token) : id_(NextSpriteId()) {}

Sprite::~Sprite() { TextureCache::ForgetEverywhere(id_); }

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& path, std::string& error) {
  std::string file;
  if (!Assets::Resolve(path, file, error)) return nullptr;
  auto& loaded = LoadedAssets();
  if (auto it = loaded.find(file); it != loaded.end()) {
    if (auto alive = it->second.lock()) return alive;
  }
  std::shared_ptr<Sprite> sprite = EndsWith(path, ".svg") ? LoadSvg(path, file, error) : LoadRaster(path, file, error);
  if (sprite) loaded[file] = sprite;
  return sprite;
}

void Sprite::ClearAssetCache() { LoadedAssets().clear(); }

std::shared_ptr<Sprite> Sprite::LoadSvg(const std::string& path, const std::string& file, std::string& error) {
  auto sprite = std::make_shared<Sprite>(Token{});
  sprite->path_ = path;
  std::string source;
  if (std::string why = ReadSpriteFile(file, source); !why.empty()) {
    error = why;
    return nullptr;
  }
  if (source.empty() || source.find("<svg") == std::string::npos) {
    error = "sprite '" + file + "' is not an SVG document";
    return nullptr;
  }
  // Content states its size: a document sized by its drawing alone would move when the art is
  // edited (and the rasteriser leaks such a document when it has nothing to draw).
  if (!ParseSvgSize(source, sprite->naturalSize_)) {
    error = "sprite '" + file + "' has no size: give the <svg> element width and height or a viewBox";
    return nullptr;
  }
  // Parsing is the proof that the document can be drawn, so a broken one fails here, at load, and
  // every later rasterisation starts from these parsed shapes.
  sprite->svg_ = SvgDocument::Parse(std::move(source), file, error);
  if (!sprite->svg_) return nullptr;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::LoadRaster(const std::string& path, const std::string& file, std::string& error) {
  std::string bytes;
  if (std::string why = ReadSpriteFile(file, bytes); !why.empty()) {
    error = why;
    return nullptr;
  }
  SurfacePtr loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (!loaded) {
    error = "cannot load sprite '" + file + "': " + IMG_GetError();
    return nullptr;
  }
  auto sprite = FromSurface(std::move(loaded), {}, path);
  if (!sprite) error = "cannot convert sprite '" + file + "': " + SDL_GetError();
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromSurface(SurfacePtr surface, Vec2 naturalSize, const std::string& name) {
  return FromBitmap(ToBitmap(surface.get()), naturalSize, name);
}

std::shared_ptr<Sprite> Sprite::FromBitmap(Bitmap pixels, Vec2 naturalSize, const std::string& name) {
  if (pixels.empty()) return nullptr;
  auto sprite = std::make_shared<Sprite>(Token{});
  sprite->path_ = name;
  if (naturalSize.x <= 0 || naturalSize.y <= 0) {
    naturalSize = {static_cast<float>(pixels.width()), static_cast<float>(pixels.height())};
  }
  sprite->naturalSize_ = naturalSize;
  sprite->pixels_ = std::move(pixels);
  return sprite;
}

SurfacePtr Sprite::Rasterize(int width, int height, std::string& error) const {
  if (!IsVector()) {
    error = "sprite '" + path_ + "' is not a vector image";
    return nullptr;
  }
  return RasterizeDocument(*svg_, naturalSize_, path_, width, height, error);
}

SurfacePtr Sprite::RasterizeDocument(const SvgDocument& document, Vec2 naturalSize, const std::string& name, int width,
                                     int height, std::string& error) {
  // Pass only the dimension whose scale is larger: the rasteriser keeps the aspect and would
  // otherwise fit inside both, coming out smaller than asked along the other axis.
  float scaleX = width / std::max(naturalSize.x, 1e-3f);
  float scaleY = height / std::max(naturalSize.y, 1e-3f);
  int askW = scaleX >= scaleY ? std::max(width, 1) : 0;
  int askH = scaleX >= scaleY ? 0 : std::max(height, 1);
  SurfacePtr raster = document.Rasterize(askW, askH, error);
  if (!raster) error = "cannot rasterise sprite '" + name + "': " + error;
  return raster;
}

}  // namespace engine
