#include "engine/render/detail/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/clock.h"
#include "engine/render/detail/raster_pool.h"
#include "engine/render/detail/sdl_handles.h"
#include "engine/render/redraw_request.h"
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
    for (Entry& entry : textures.entries) Destroy(entry);
  }
}

void TextureCache::ForgetEverywhere(uint64_t spriteId) {
  for (TextureCache* cache : LiveCaches()) cache->Forget(spriteId);
}

void TextureCache::Forget(uint64_t spriteId) {
  auto it = sprites_.find(spriteId);
  if (it == sprites_.end()) return;
  for (Entry& entry : it->second.entries) Destroy(entry);
  sprites_.erase(it);
  pending_.erase(spriteId);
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
  textures.entries.push_back({0, 0, texture, frame_, nullptr, false});
}

SDL_Texture* TextureCache::Get(const Sprite& sprite, float pixelWidth, float pixelHeight, bool* opaque) {
  SpriteTextures& textures = sprites_[sprite.id()];
  if (textures.failed) return nullptr;
  Entry* entry = nullptr;
  if (sprite.IsVector()) {
    entry = GetVector(sprite, textures, pixelWidth, pixelHeight);
  } else if (!textures.entries.empty()) {
    entry = &textures.entries.front();
  } else {
    SurfacePtr pixels = SurfaceOver(*sprite.pixels());
    SDL_Texture* texture = pixels ? Upload(pixels.get(), sprite) : nullptr;
    if (!texture) {
      Fail(sprite, textures, "cannot make a texture for sprite '" + sprite.path() + "': " + SDL_GetError());
      return nullptr;
    }
    textures.entries.push_back({0, 0, texture, frame_, nullptr, IsOpaque(pixels.get())});
    entry = &textures.entries.back();
  }
  if (!entry) return nullptr;
  if (opaque) *opaque = entry->opaque;
  return entry->texture;
}

TextureCache::VectorSize TextureCache::SizeFor(const Sprite& sprite, const SpriteTextures& textures, float pixelWidth,
                                               float pixelHeight) const {
  Vec2 natural = sprite.NaturalSize();
  float scale = std::max(pixelWidth / std::max(natural.x, 1e-3f), pixelHeight / std::max(natural.y, 1e-3f));
  scale = std::min(scale, maxTextureSize_ / std::max({natural.x, natural.y, 1e-3f}));
  VectorSize size;
  size.alongX = natural.x >= natural.y;
  float exact = (size.alongX ? natural.x : natural.y) * scale;
  bool changing = frame_ - textures.lastRasterFrame < SETTLE_FRAMES;
  size.exact = std::max(1, static_cast<int>(std::ceil(exact - 1e-3f)));
  size.wanted = changing ? Bucket(exact) : size.exact;
  return size;
}

TextureCache::Entry* TextureCache::Find(SpriteTextures& textures, const VectorSize& size) {
  // The exact size wins whenever it is there, so a settled sprite never flips back to its ladder size.
  Entry* hit = nullptr;
  for (Entry& entry : textures.entries) {
    int have = size.alongX ? entry.width : entry.height;
    if (have == size.exact) return &entry;
    if (have == size.wanted) hit = &entry;
  }
  return hit;
}

void TextureCache::Destroy(Entry& entry) {
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  entry.texture = nullptr;
  entry.job.reset();
}

bool TextureCache::Finish(const Sprite& sprite, SpriteTextures& textures, Entry& entry) {
  std::string error;
  SurfacePtr raster = entry.job->Take(error, entry.opaque);
  entry.job.reset();
  entry.texture = raster ? Upload(raster.get(), sprite) : nullptr;
  if (entry.texture) return true;
  Fail(sprite, textures,
       error.empty() ? "cannot make a texture for sprite '" + sprite.path() + "': " + SDL_GetError() : error);
  for (Entry& other : textures.entries) Destroy(other);
  textures.entries.clear();
  return false;
}

void TextureCache::Prefetch(const Sprite& sprite, float pixelWidth, float pixelHeight, bool urgent) {
  if (!sprite.IsVector()) return;
  SpriteTextures& textures = sprites_[sprite.id()];
  if (textures.failed) return;
  VectorSize size = SizeFor(sprite, textures, pixelWidth, pixelHeight);
  if (Entry* hit = Find(textures, size)) {
    // Drawn this frame: what makes room for a new size must not take it.
    if (urgent) hit->lastUsed = frame_;
    return;
  }
  Entry entry;
  entry.width = size.alongX ? size.wanted : 0;
  entry.height = size.alongX ? 0 : size.wanted;
  entry.lastUsed = frame_;
  entry.job = RasterPool::Shared().Submit(sprite, entry.width, entry.height, urgent);
  // A picture the frame being drawn needs is a rasterisation of this frame, as if Get had made it:
  // the ladder and the room it takes follow from that. One asked for ahead is not.
  if (urgent) {
    textures.lastRasterFrame = frame_;
    MakeRoom(textures);
  }
  textures.entries.push_back(std::move(entry));
  pending_[sprite.id()] = &sprite;
}

size_t TextureCache::UploadReady(double seconds) {
  double until = MonotonicSeconds() + seconds;
  size_t waiting = 0;
  for (auto it = pending_.begin(); it != pending_.end();) {
    auto found = sprites_.find(it->first);
    bool left = false;
    if (found != sprites_.end()) {
      for (size_t i = 0; i < found->second.entries.size(); ++i) {
        Entry& entry = found->second.entries[i];
        if (!entry.job) continue;
        if (!entry.job->Ready() || MonotonicSeconds() >= until) {
          left = true;
          ++waiting;
          continue;
        }
        if (!Finish(*it->second, found->second, entry)) break;
      }
    }
    it = left ? std::next(it) : pending_.erase(it);
  }
  return waiting;
}

void TextureCache::MakeRoom(SpriteTextures& textures) {
  if (static_cast<int>(textures.entries.size()) < MAX_SIZES_PER_SPRITE) return;
  // Only a size not drawn this frame makes room: several copies shown at different sizes at once
  // must not evict each other every frame.
  auto oldest = std::min_element(textures.entries.begin(), textures.entries.end(),
                                 [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
  if (oldest->lastUsed < frame_) {
    Destroy(*oldest);
    textures.entries.erase(oldest);
  }
}

TextureCache::Entry* TextureCache::GetVector(const Sprite& sprite, SpriteTextures& textures, float pixelWidth,
                                             float pixelHeight) {
  VectorSize size = SizeFor(sprite, textures, pixelWidth, pixelHeight);
  // Drawn at a ladder size, the sprite is rasterised once more at its exact size when it settles;
  // the frame that does so must be drawn although nothing else changed.
  if (size.wanted != size.exact) Redraw::Request();
  if (Entry* hit = Find(textures, size)) {
    if (hit->job && !Finish(sprite, textures, *hit)) return nullptr;
    hit->lastUsed = frame_;
    return hit;
  }

  std::string error;
  int wanted = size.wanted;
  bool alongX = size.alongX;
  SurfacePtr raster = sprite.Rasterize(alongX ? wanted : 0, alongX ? 0 : wanted, error);
  SDL_Texture* texture = raster ? Upload(raster.get(), sprite) : nullptr;
  if (!texture) {
    Fail(sprite, textures,
         error.empty() ? "cannot make a texture for sprite '" + sprite.path() + "': " + SDL_GetError() : error);
    return nullptr;
  }
  textures.lastRasterFrame = frame_;
  MakeRoom(textures);
  textures.entries.push_back(
      {alongX ? wanted : 0, alongX ? 0 : wanted, texture, frame_, nullptr, IsOpaque(raster.get())});
  return &textures.entries.back();
}

}  // namespace engine
