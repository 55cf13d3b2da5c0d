// The part of both back ends that talks to an SDL_Renderer: drawing a list as triangles
// (SDL_RenderGeometry), clipping, reading pixels back and offscreen targets. The window and the
// software surface differ only in where the renderer draws.
#pragma once

#include <vector>

#include <SDL.h>

#include "engine/render/detail/sdl_handles.h"
#include "engine/render/detail/texture_cache.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"

namespace engine {

// Virtual base: the window back end is also a WindowBackend, the public face of a window.
class SdlRendererBackend : public virtual RenderBackend {
 public:
  ~SdlRendererBackend() override;

  void Render(const DrawList& list) override;
  void SetClearColor(Color color) override { clearColor_ = color; }
  Letterbox letterbox() const override;
  Bitmap CaptureFrame(std::string& error) override;
  bool SaveScreenshot(const std::string& path, std::string& error) override;
  void WhileIdle() override;
  void Prefetch(const DrawList& list) override;
  std::shared_ptr<Sprite> RenderToSprite(const DrawList& list, const Rect& canvasRegion, int pixelWidth,
                                         int pixelHeight, std::string& error) override;

  SDL_Renderer* renderer() const { return renderer_; }
  TextureCache& textures() { return *textures_; }

 protected:
  SdlRendererBackend() = default;
  // Takes ownership of the renderer.
  void Attach(SDL_Renderer* renderer);
  // Destroys textures and renderer; derived classes call it before freeing what the renderer draws on.
  void Detach();

 private:
  // Canvas -> target pixels: px = originX + x * scaleX, py = originY - y * scaleY, limited to bounds.
  struct Mapping {
    float originX = 0, originY = 0, scaleX = 1, scaleY = 1;
    SDL_Rect bounds{0, 0, 0, 0};
  };
  void Draw(const DrawList& list, const Mapping& mapping);
  // A command made ready to draw: its target corners, clip and texture, or skipped.
  struct Prepared {
    SDL_FPoint p[4];
    SDL_Rect clip{0, 0, 0, 0};
    SDL_Texture* texture = nullptr;
    bool skip = false;
    bool hides = false;  // opaque and upright: nothing below it shows through
  };
  void Prepare(const DrawList& list, const Mapping& mapping);
  // Skips the commands that opaque commands drawn after them cover entirely.
  void CullHidden();
  Mapping OutputMapping(const Letterbox& box) const;
  static void PixelSize(const DrawCommand& command, const Mapping& m, float& width, float& height);
  static constexpr double UPLOAD_SECONDS_PER_FRAME = 0.002;
  static constexpr double UPLOAD_SECONDS_IDLE = 0.008;
  // Asks for every vector picture of `list` drawn through `mapping` at once, so that several
  // missing ones are rasterised side by side rather than one after the other.
  void PrefetchList(const DrawList& list, const Mapping& mapping, bool urgent);
  bool ClipFor(const DrawList& list, int clip, const Mapping& mapping, SDL_Rect& out) const;
  void Flush(SDL_Texture* texture);
  // Axis-aligned quads (the common case: no rotation) are copied as rectangles, which maps texels to
  // pixels exactly; false when the quad needs the general triangle path. `opaque`: the texture and
  // the colour are both fully opaque.
  bool CopyRect(const SDL_FPoint (&p)[4], const DrawCommand& command, SDL_Texture* texture, SDL_Color color,
                bool opaque);
  // A quarter-turned quad, drawn as a turned copy of `source`.
  bool CopyTurned(const SDL_FPoint (&p)[4], SDL_Texture* texture, SDL_Color color, const SDL_Rect& source);

  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureCache> textures_;
  Color clearColor_ = Color::Black();
  // Buffers of every frame's drawing; their capacity is kept, so a steady frame allocates nothing.
  std::vector<Prepared> prepared_;
  size_t preparedCount_ = 0;
  std::vector<SDL_Rect> occluders_, pieces_, spare_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
