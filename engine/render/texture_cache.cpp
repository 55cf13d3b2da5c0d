#include "engine/render/detail/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/detail/sdl_handles.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {
std::vector<TextureCache*>& LiveCaches() {
  static std::vector<TextureCache*> caches;
  return caches;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
    int limit = std::min(info.max_texture_width > 0 ? info.max_texture_width : 8192,
                         info.max_texture_height > 0 ? info.max_texture_height : 8192);
    maxTextureSize_ = std::max(limit, 64);
  }
  LiveCaches().push_back(this);
}

TextureCache::~TextureCache() {
  auto& live = LiveCaches();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  for (auto& [id, textures] : sprites_) {
    for (Entry& entry : textures.entries) SDL_DestroyTexture(entry.texture);
  }
}

void TextureCache::ForgetEverywhere(uint64_t spriteId) {
  for (TextureCache* cache : LiveCaches()) cache->Forget(spriteId);
}

void TextureCache::Forget(uint64_t spriteId) {
  auto it = sprites_.find(spriteId);
  if (it == sprites_.end()) return;
  for (Entry& entry : it->second.entries) SDL_DestroyTexture(entry.texture);
  sprites_.erase(it);
}

int TextureCache::Bucket(float pixels) {
  int n = std::max(1, static_cast<int>(std::ceil(pixels - 1e-3f)));
  if (n <= 8) return n;
  int step = 1;
  while (step * 8 <= n) step *= 2;  // step <= n / 4
  return (n + step - 1) / step * step;
}

size_t TextureCache::TextureCount() const {
  size_t count = 0;
  for (const auto& [id, textures] : sprites_) count += textures.entries.size();
  return count;
}

void TextureCache::Fail(const Sprite& sprite, SpriteTextures& textures, const std::string& why) {
  if (!textures.failed) SDL_LogError(SDL_LOG_CATEGORY_RENDER, "%s", why.c_str());
  textures.failed = true;
}

SDL_Texture* TextureCache::Upload(SDL_Surface* surface, const Sprite& sprite) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  ++created_;
  return texture;
}

void TextureCache::Adopt(const Sprite& sprite, SDL_Texture* texture) {
  Forget(sprite.id());
  SpriteTextures& textures = sprites_[sprite.id()];
  textures.entries.push_back({0, 0, texture, frame_});
}

SDL_Texture* TextureCache::Get(const Sprite& sprite, float pixelWidth, float pixelHeight) {
  SpriteTextures& textures = sprites_[sprite.id()];
  if (textures.failed) return nullptr;
  if (sprite.IsVector()) return GetVector(sprite, textures, pixelWidth, pixelHeight);
  if (!textures.entries.empty()) return textures.entries.front().texture;
  SurfacePtr pixels = SurfaceOver(*sprite.pixels());
  SDL_Texture* texture = pixels ? Upload(pixels.get(), sprite) : nullptr;
  if (!texture) {
    Fail(sprite, textures, "cannot make a texture for sprite '" + sprite.path() + "': " + SDL_GetError());
    return nullptr;
  }
  textures.entries.push_back({0, 0, texture, frame_});
  return texture;
}

SDL_Texture* TextureCache::GetVector(const Sprite& sprite, SpriteTextures& textures, float pixelWidth,
                                     float pixelHeight) {
  // One number describes the raster: the size along the axis that needs the larger scale.
  Vec2 natural = sprite.NaturalSize();
  float scale = std::max(pixelWidth / std::max(natural.x, 1e-3f), pixelHeight / std::max(natural.y, 1e-3f));
  scale = std::min(scale, maxTextureSize_ / std::max({natural.x, natural.y, 1e-3f}));
  bool alongX = natural.x >= natural.y;
  float exact = (alongX ? natural.x : natural.y) * scale;
  bool changing = frame_ - textures.lastRasterFrame < SETTLE_FRAMES;
  int exactSize = std::max(1, static_cast<int>(std::ceil(exact - 1e-3f)));
  int wanted = changing ? Bucket(exact) : exactSize;

  // The exact size wins whenever it is there, so a settled sprite never flips back to its ladder size.
  Entry* hit = nullptr;
  for (Entry& entry : textures.entries) {
    int size = alongX ? entry.width : entry.height;
    if (size == exactSize) {
      hit = &entry;
      break;
    }
    if (size == wanted) hit = &entry;
  }
  if (hit) {
    hit->lastUsed = frame_;
    return hit->texture;
  }

  std::string error;
  SurfacePtr raster = sprite.Rasterize(alongX ? wanted : 0, alongX ? 0 : wanted, error);
  SDL_Texture* texture = raster ? Upload(raster.get(), sprite) : nullptr;
  if (!texture) {
    Fail(sprite, textures,
         error.empty() ? "cannot make a texture for sprite '" + sprite.path() + "': " + SDL_GetError() : error);
    return nullptr;
  }
  textures.lastRasterFrame = frame_;
  if (static_cast<int>(textures.entries.size()) >= MAX_SIZES_PER_SPRITE) {
    // Only a size not drawn this frame makes room: several copies shown at different sizes at once
    // must not evict each other every frame.
    auto oldest = std::min_element(textures.entries.begin(), textures.entries.end(),
                                   [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
    if (oldest->lastUsed < frame_) {
      SDL_DestroyTexture(oldest->texture);
      textures.entries.erase(oldest);
    }
  }
  textures.entries.push_back({alongX ? wanted : 0, alongX ? 0 : wanted, texture, frame_});
  return texture;
}

}  // namespace engine
