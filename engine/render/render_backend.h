// RenderBackend: what draws a DrawList. The window renderer and the headless software surface both
// implement it and draw the same list the same way; input uses its canvas <-> screen mapping.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/letterbox.h"
#include "engine/render/rect.h"

namespace engine {

class DrawList;
class Sprite;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Clears the output (bars black, canvas to the clear colour) and draws the list into the
  // letterboxed canvas. Nothing is shown in a window until Present.
  virtual void Render(const DrawList& list) = 0;
  virtual void Present() {}
  // Called in a window frame that draws nothing: time for work that must never delay a frame that
  // is shown (uploading pictures rasterised ahead of need).
  virtual void WhileIdle() {}
  // Starts making, on worker threads, the pictures `list` would need if it were drawn now (a view
  // about to be shown), so that the frame which shows it has them. Nothing is drawn.
  virtual void Prefetch(const DrawList& list) {}
  virtual void SetClearColor(Color color) = 0;

  // The current fit of the canvas into the output (a window can be resized at any time).
  virtual Letterbox letterbox() const = 0;
  // Output pixels per canvas unit: what a DrawList should be told before text is laid out.
  float PixelScale() const { return letterbox().Scale(); }
  // Screen = output pixels, y down.
  Vec2 ScreenToCanvas(Vec2 screen) const { return letterbox().ScreenToCanvas(screen); }
  Vec2 CanvasToScreen(Vec2 canvas) const { return letterbox().CanvasToScreen(canvas); }

  // The canvas area of the frame last rendered (without bars), opaque. For a window, read it after
  // Render and before Present. Empty with `error` set on failure.
  virtual Bitmap CaptureFrame(std::string& error) = 0;
  // CaptureFrame saved as a PNG; parent folders are created.
  virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;

  // Draws `list` into an offscreen image of pixelWidth x pixelHeight that shows `canvasRegion`
  // (canvas units), and returns a raster sprite of that image whose natural size is the region's.
  // The current frame is left as it was. Null with `error` set on failure.
  virtual std::shared_ptr<Sprite> RenderToSprite(const DrawList& list, const Rect& canvasRegion, int pixelWidth,
                                                 int pixelHeight, std::string& error) = 0;

  // The headless back end: the same drawing into a surface in memory, the same pixels on every run.
  static std::unique_ptr<RenderBackend> CreateSoftware(int width, int height, std::string& error);
};

}  // namespace engine
