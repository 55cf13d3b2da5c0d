/*
 * Sprites are turned into SDL textures here and kept by sprite id: one for a bitmap, several sizes
 * for a vector picture. Get returns a texture for drawing and does any missing work on the spot.
 * Prefetch instead hands rasterising to the pool, and UploadReady later moves finished pictures to
 * the renderer within a time budget. Such an entry passes from job to staged surface to a texture
 * being filled, and only a complete one reaches its texture field. Frame numbers decide both which
 * size is wanted and which may be evicted, and a failure bars the sprite until it is forgotten.
 */
#include "engine/render/detail/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/clock.h"
#include "engine/render/detail/raster_pool.h"
#include "engine/render/detail/sdl_handles.h"
#include "engine/render/redraw_request.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {
// A function-local static is complete before the first cache's constructor ends, so it also
// outlives a cache with static lifetime. There is no lock: creating, destroying and forgetting
// must not overlap.
std::vector<TextureCache*>& LiveCaches() {
  static std::vector<TextureCache*> caches;
  return caches;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
    // A limit reported as 0 counts as 8192, and the result is never taken below 64.
    int limit = std::min(info.max_texture_width > 0 ? info.max_texture_width : 8192,
                         info.max_texture_height > 0 ? info.max_texture_height : 8192);
    maxTextureSize_ = std::max(limit, 64);
  }
  LiveCaches().push_back(this);
}

// Must run while the renderer still exists, because the textures go back to SDL here.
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

// Also lifts a recorded failure, which lives in the erased record. pending_ holds plain Sprite
// pointers, so a sprite with pictures still waiting has to be forgotten before it is destroyed.
void TextureCache::Forget(uint64_t spriteId) {
  auto it = sprites_.find(spriteId);
  if (it == sprites_.end()) return;
  for (Entry& entry : it->second.entries) Destroy(entry);
  sprites_.erase(it);
  pending_.erase(spriteId);
}

// Rounds up to a ladder with four sizes per doubling (64, 80, 96, 112, 128), so a growing sprite
// needs few textures and each is less than a quarter too large. For 100 the step ends at 16 and
// the result is 112. Up to 8 each size is its own, and the small subtraction keeps float noise
// such as 40.0005 from becoming 41.
int TextureCache::Bucket(float pixels) {
  int n = std::max(1, static_cast<int>(std::ceil(pixels - 1e-3f)));
  if (n <= 8) return n;
  int step = 1;
  while (step * 8 <= n) step *= 2;  // step <= n / 4
  return (n + step - 1) / step * step;
}

// Counts entries, including those whose texture is not finished yet.
size_t TextureCache::TextureCount() const {
  size_t count = 0;
  for (const auto& [id, textures] : sprites_) count += textures.entries.size();
  return count;
}

TextureCache::Entry TextureCache::MadeEntry(int width, int height, SDL_Texture* texture, bool opaque) const {
  Entry entry;
  entry.width = width;
  entry.height = height;
  entry.texture = texture;
  entry.lastUsed = frame_;
  entry.opaque = opaque;
  return entry;
}

// Counts pictures already rasterised but not fully uploaded; jobs still with the pool are left
// out.
size_t TextureCache::UploadsInProgress() const {
  size_t count = 0;
  for (const auto& [id, textures] : sprites_)
    for (const Entry& entry : textures.entries) count += entry.staged ? 1 : 0;
  return count;
}

// Logs the first failure only. The flag makes Get and Prefetch give up early, so a broken sprite
// is not tried again every frame.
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

// Takes ownership: the texture is destroyed with the entry. Its pixels are not looked at, so it
// counts as not opaque.
void TextureCache::Adopt(const Sprite& sprite, SDL_Texture* texture) {
  Forget(sprite.id());
  SpriteTextures& textures = sprites_[sprite.id()];
  textures.entries.push_back(MadeEntry(0, 0, texture, false));
}

// The sizes matter only for vector sprites. On null, opaque is left untouched; otherwise the
// texture still belongs to the cache.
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
    textures.entries.push_back(MadeEntry(0, 0, texture, IsOpaque(pixels.get())));
    entry = &textures.entries.back();
  }
  if (!entry) return nullptr;
  if (opaque) *opaque = entry->opaque;
  return entry->texture;
}

// The larger ratio wins, so neither side is stretched unless the texture limit caps it. A 200 by
// 100 picture drawn at 300 by 180 gets scale 1.8 and an exact width of 360; while its size is
// changing, 384 from the ladder is wanted instead. Only the longer side is kept, since the other
// follows from the proportions.
TextureCache::VectorSize TextureCache::SizeFor(const Sprite& sprite, const SpriteTextures& textures, float pixelWidth,
                                               float pixelHeight) const {
  Vec2 natural = sprite.NaturalSize();
  float scale = std::max(pixelWidth / std::max(natural.x, 1e-3f), pixelHeight / std::max(natural.y, 1e-3f));
  scale = std::min(scale, maxTextureSize_ / std::max({natural.x, natural.y, 1e-3f}));
  VectorSize size;
  size.alongX = natural.x >= natural.y;
  float exact = (size.alongX ? natural.x : natural.y) * scale;
  // A rasterisation within the last SETTLE_FRAMES frames is taken as a sign that the size is still
  // moving.
  bool changing = frame_ - textures.lastRasterFrame < SETTLE_FRAMES;
  size.exact = std::max(1, static_cast<int>(std::ceil(exact - 1e-3f)));
  size.wanted = changing ? Bucket(exact) : size.exact;
  return size;
}

// Compares the longer side alone, as the entry stores 0 for the other. The hit may still be
// waiting for its texture.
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

// Releases what the entry holds but leaves it in its vector; the pointers are cleared so that a
// second call does nothing.
void TextureCache::Destroy(Entry& entry) {
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  if (entry.building) SDL_DestroyTexture(entry.building);
  entry.texture = nullptr;
  entry.building = nullptr;
  entry.job.reset();
  entry.staged.reset();
}

// Empties the vector, so any Entry reference or index a caller holds is dead afterwards, and
// callers must leave at once. Fail comes first because it reads SDL's error text before further
// SDL calls can change it.
void TextureCache::FailEntries(const Sprite& sprite, SpriteTextures& textures, const std::string& error) {
  Fail(sprite, textures,
       error.empty() ? "cannot make a texture for sprite '" + sprite.path() + "': " + SDL_GetError() : error);
  for (Entry& other : textures.entries) Destroy(other);
  textures.entries.clear();
}

// Needs an entry with a job. When it returns false the entry no longer exists.
bool TextureCache::Stage(const Sprite& sprite, SpriteTextures& textures, Entry& entry) {
  std::string error;
  entry.staged = entry.job->Take(error, entry.opaque);
  entry.job.reset();
  entry.rowsDone = 0;
  if (entry.staged) return true;
  FailEntries(sprite, textures, error);
  return false;
}

// True once the texture is complete. False with failed unset means time ran out, and the next call
// resumes at rowsDone.
bool TextureCache::UploadRows(Entry& entry, double until, bool& failed) {
  SDL_Surface* surface = entry.staged.get();
  if (!entry.building) {
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
      // Not the rasteriser's format: SDL converts it whole.
      entry.building = SDL_CreateTextureFromSurface(renderer_, surface);
      // All rows are already in, so the loop below has nothing left to do.
      entry.rowsDone = surface->h;
    } else {
      entry.building =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    }
    if (!entry.building) {
      failed = true;
      return false;
    }
    SDL_SetTextureBlendMode(entry.building, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.building, SDL_ScaleModeLinear);
  }
  // A surface wider than UPLOAD_BAND_PIXELS still moves one row at a time instead of none.
  const int band = std::max(1, UPLOAD_BAND_PIXELS / std::max(surface->w, 1));
  while (entry.rowsDone < surface->h) {
    // One band at least per call, so a machine too busy to have spare time still gets there.
    if (bandsThisCall_ > 0 && MonotonicSeconds() >= until) return false;
    ++bandsThisCall_;
    SDL_Rect rows{0, entry.rowsDone, surface->w, std::min(band, surface->h - entry.rowsDone)};
    // Rows are pitch bytes apart, which can be more than the width's worth of pixels.
    const auto* pixels = static_cast<const Uint8*>(surface->pixels) + size_t(rows.y) * surface->pitch;
    if (SDL_UpdateTexture(entry.building, &rows, pixels, surface->pitch) != 0) {
      failed = true;
      return false;
    }
    entry.rowsDone += rows.h;
  }
  // Only now can Get return it, so a half-filled texture is never drawn.
  entry.texture = entry.building;
  entry.building = nullptr;
  entry.staged.reset();
  ++created_;
  return true;
}

// With an endless deadline UploadRows cannot run out of time, so false means failure. The sprite
// may stay in pending_; UploadReady drops it once it finds nothing waiting.
bool TextureCache::Finish(const Sprite& sprite, SpriteTextures& textures, Entry& entry) {
  if (entry.job && !Stage(sprite, textures, entry)) return false;
  bool failed = false;
  if (UploadRows(entry, std::numeric_limits<double>::infinity(), failed)) return true;
  FailEntries(sprite, textures, {});
  return false;
}

// A size already there or on its way is not submitted again. A request that is not urgent evicts
// nothing, so it can take the sprite past MAX_SIZES_PER_SPRITE.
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
    // Runs before the new entry is added, so that one is not a candidate for eviction.
    MakeRoom(textures);
  }
  textures.entries.push_back(std::move(entry));
  pending_[sprite.id()] = &sprite;
}

// Returns how many pictures still wait. The budget is shared by all sprites, and the band count
// starts afresh with each call.
size_t TextureCache::UploadReady(double seconds) {
  double until = MonotonicSeconds() + seconds;
  size_t waiting = 0;
  bandsThisCall_ = 0;
  for (auto it = pending_.begin(); it != pending_.end();) {
    auto found = sprites_.find(it->first);
    bool left = false;
    if (found != sprites_.end()) {
      for (size_t i = 0; i < found->second.entries.size(); ++i) {
        Entry& entry = found->second.entries[i];
        if (!entry.Waiting()) continue;
        // Once time is up, the remaining pictures are only counted, which keeps their sprites in
        // pending_ for the next call.
        if ((entry.job && !entry.job->Ready()) || (bandsThisCall_ > 0 && MonotonicSeconds() >= until)) {
          left = true;
          ++waiting;
          continue;
        }
        // A failed Stage has cleared the very vector this loop walks, hence the break.
        if (entry.job && !Stage(*it->second, found->second, entry)) break;
        bool failed = false;
        if (UploadRows(entry, until, failed)) continue;
        if (failed) {
          FailEntries(*it->second, found->second, {});
          break;
        }
        left = true;
        ++waiting;
      }
    }
    it = left ? std::next(it) : pending_.erase(it);
  }
  return waiting;
}

// The list may outgrow the limit when all its sizes were used this frame. Erasing moves entries,
// so callers must not hold pointers to them across this call.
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

// The pointer is good only until the sprite's entries next change.
TextureCache::Entry* TextureCache::GetVector(const Sprite& sprite, SpriteTextures& textures, float pixelWidth,
                                             float pixelHeight) {
  VectorSize size = SizeFor(sprite, textures, pixelWidth, pixelHeight);
  // Drawn at a ladder size, the sprite is rasterised once more at its exact size when it settles;
  // the frame that does so must be drawn although nothing else changed.
  if (size.wanted != size.exact) Redraw::Request();
  if (Entry* hit = Find(textures, size)) {
    // A prefetched picture that is needed now is completed at once, whatever time that takes.
    if (hit->Waiting() && !Finish(sprite, textures, *hit)) return nullptr;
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
  // Restarts the settling period, even for the exact size; Find's preference for the exact size
  // then keeps the sprite on it.
  textures.lastRasterFrame = frame_;
  MakeRoom(textures);
  textures.entries.push_back(MadeEntry(alongX ? wanted : 0, alongX ? 0 : wanted, texture, IsOpaque(raster.get())));
  return &textures.entries.back();
}

}  // namespace engine
