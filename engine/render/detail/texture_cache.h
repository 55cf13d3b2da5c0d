// TextureCache: one renderer's textures for the sprites it draws, made on first use.
//
// Raster sprites get one texture. Vector sprites are rasterised at the pixel size they are drawn
// at, so they stay sharp at any window size. A sprite whose drawn size keeps changing (a scale tween)
// would rasterise every frame; while it is changing its sizes snap to a coarse ladder (steps of at
// most 1/4), and once it has held still for a moment it is rasterised once more at its exact size.
// Moving a sprite without resizing it never rasterises anything.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

namespace engine {

class Sprite;

class TextureCache {
 public:
  static constexpr int MAX_SIZES_PER_SPRITE = 3;  // kept beyond the sizes drawn this frame
  // Frames without a new rasterisation after which a vector sprite counts as still.
  static constexpr uint64_t SETTLE_FRAMES = 20;

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Once per frame drawn.
  void BeginFrame() { ++frame_; }

  // A texture showing `sprite` drawn over about pixelWidth x pixelHeight output pixels (the whole
  // sprite, before any UV cropping). Null when it cannot be made; the reason is logged once.
  SDL_Texture* Get(const Sprite& sprite, float pixelWidth, float pixelHeight);

  // Hands a texture made elsewhere (an offscreen render target) to the cache as `sprite`'s.
  void Adopt(const Sprite& sprite, SDL_Texture* texture);
  void Forget(uint64_t spriteId);
  // Called when a sprite dies, so that no renderer keeps its textures.
  static void ForgetEverywhere(uint64_t spriteId);

  // The ladder size for a drawn size of `pixels`: whole pixels up to 8, then steps of at most 1/4.
  static int Bucket(float pixels);

  size_t TextureCount() const;
  // How many rasterisations (vector) and uploads (raster) this cache has done.
  uint64_t CreatedCount() const { return created_; }

 private:
  struct Entry {
    int width = 0, height = 0;  // requested raster size; 0 x 0 for raster sprites
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
  };
  struct SpriteTextures {
    std::vector<Entry> entries;
    uint64_t lastRasterFrame = 0;
    bool failed = false;
  };

  SDL_Texture* Upload(SDL_Surface* surface, const Sprite& sprite);
  SDL_Texture* GetVector(const Sprite& sprite, SpriteTextures& textures, float pixelWidth, float pixelHeight);
  void Fail(const Sprite& sprite, SpriteTextures& textures, const std::string& why);

  SDL_Renderer* renderer_;
  std::unordered_map<uint64_t, SpriteTextures> sprites_;
  uint64_t frame_ = 1000;  // far from 0, so nothing counts as rasterised "just now" at start
  uint64_t created_ = 0;
  int maxTextureSize_ = 8192;
};

}  // namespace engine
