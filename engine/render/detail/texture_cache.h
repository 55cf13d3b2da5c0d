// TextureCache: one renderer's textures for the sprites it draws, made on first use.
//
// Raster sprites get one texture. Vector sprites are rasterised at the pixel size they are drawn
// at, so they stay sharp at any window size. A sprite whose drawn size keeps changing (a scale tween)
// would rasterise every frame; while it is changing its sizes snap to a coarse ladder (steps of at
// most 1/4), and once it has held still for a moment it is rasterised once more at its exact size.
// Moving a sprite without resizing it never rasterises anything.
//
// Rasterisations can be asked for ahead of need (Prefetch): worker threads make them, and they are
// turned into textures when a frame needs them or in time left over (UploadReady), a band of rows
// at a time, so that no frame's spare time is overrun by one large picture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/detail/sdl_handles.h"

namespace engine {

class RasterJob;
class Sprite;

class TextureCache {
 public:
  static constexpr int MAX_SIZES_PER_SPRITE = 3;  // kept beyond the sizes drawn this frame
  // Frames without a new rasterisation after which a vector sprite counts as still.
  static constexpr uint64_t SETTLE_FRAMES = 20;
  // Pixels uploaded between two looks at the clock: a full-screen picture takes several frames'
  // spare time rather than one frame's whole.
  static constexpr int UPLOAD_BAND_PIXELS = 128 * 1024;

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Once per frame drawn.
  void BeginFrame() { ++frame_; }

  // A texture showing `sprite` drawn over about pixelWidth x pixelHeight output pixels (the whole
  // sprite, before any UV cropping). Null when it cannot be made; the reason is logged once.
  // `opaque`, when given, tells whether the texture is fully opaque.
  SDL_Texture* Get(const Sprite& sprite, float pixelWidth, float pixelHeight, bool* opaque = nullptr);

  // Starts rasterising `sprite` on a worker for the size Get(sprite, pixelWidth, pixelHeight) would
  // want, unless that texture is there or on its way; raster sprites are ignored. `urgent` puts it
  // before the rest (the frame being drawn needs it).
  void Prefetch(const Sprite& sprite, float pixelWidth, float pixelHeight, bool urgent);
  // Turns rasterisations the workers have finished into textures until `seconds` have been spent,
  // a band of UPLOAD_BAND_PIXELS at a time and one band at least. Returns how many are still on
  // their way (being made or partly uploaded).
  size_t UploadReady(double seconds);

  // Hands a texture made elsewhere (an offscreen render target) to the cache as `sprite`'s.
  void Adopt(const Sprite& sprite, SDL_Texture* texture);
  void Forget(uint64_t spriteId);
  // Called when a sprite dies, so that no renderer keeps its textures.
  static void ForgetEverywhere(uint64_t spriteId);

  // The ladder size for a drawn size of `pixels`: whole pixels up to 8, then steps of at most 1/4.
  static int Bucket(float pixels);

  size_t TextureCount() const;
  // Pictures made and partly uploaded.
  size_t UploadsInProgress() const;
  // How many rasterisations (vector) and uploads (raster) this cache has done.
  uint64_t CreatedCount() const { return created_; }

 private:
  struct Entry {
    int width = 0, height = 0;       // requested raster size; 0 x 0 for raster sprites
    SDL_Texture* texture = nullptr;  // null while `job` makes its picture or it is being uploaded
    uint64_t lastUsed = 0;
    std::shared_ptr<RasterJob> job;
    bool opaque = false;
    // A finished picture on its way into `building`, a band of rows at a time.
    SurfacePtr staged;
    SDL_Texture* building = nullptr;
    int rowsDone = 0;
    bool Waiting() const { return job || staged; }
  };
  // The raster a vector sprite drawn at a pixel size wants: its size along the axis that needs the
  // larger scale, exact or on the ladder while the sprite keeps changing size.
  struct VectorSize {
    int exact = 0, wanted = 0;
    bool alongX = true;
  };
  struct SpriteTextures {
    std::vector<Entry> entries;
    uint64_t lastRasterFrame = 0;
    bool failed = false;
  };

  SDL_Texture* Upload(SDL_Surface* surface, const Sprite& sprite);
  // An entry for a texture made now, drawn this frame.
  Entry MadeEntry(int width, int height, SDL_Texture* texture, bool opaque) const;
  Entry* GetVector(const Sprite& sprite, SpriteTextures& textures, float pixelWidth, float pixelHeight);
  VectorSize SizeFor(const Sprite& sprite, const SpriteTextures& textures, float pixelWidth, float pixelHeight) const;
  static Entry* Find(SpriteTextures& textures, const VectorSize& size);
  // Makes the texture of an entry whose job was asked for ahead, all of it now; false (and the
  // sprite failed) when the picture could not be made.
  bool Finish(const Sprite& sprite, SpriteTextures& textures, Entry& entry);
  // Takes a finished job's picture into `staged`; false when it could not be made.
  bool Stage(const Sprite& sprite, SpriteTextures& textures, Entry& entry);
  // Uploads the staged picture's rows until the clock reads `until` (one band at least in a call
  // of UploadReady); true when the texture is complete. False with `failed` set when no texture
  // can be made.
  bool UploadRows(Entry& entry, double until, bool& failed);
  void FailEntries(const Sprite& sprite, SpriteTextures& textures, const std::string& error);
  void Destroy(Entry& entry);
  // Drops the least recently drawn size when the sprite has its share of sizes.
  void MakeRoom(SpriteTextures& textures);
  void Fail(const Sprite& sprite, SpriteTextures& textures, const std::string& why);

  SDL_Renderer* renderer_;
  std::unordered_map<uint64_t, SpriteTextures> sprites_;
  // Sprites with entries still waiting for a worker, for UploadReady; raw pointers are safe since a
  // dying sprite is forgotten here first.
  std::unordered_map<uint64_t, const Sprite*> pending_;
  uint64_t frame_ = 1000;  // far from 0, so nothing counts as rasterised "just now" at start
  uint64_t created_ = 0;
  int bandsThisCall_ = 0;
  int maxTextureSize_ = 8192;
};

}  // namespace engine
