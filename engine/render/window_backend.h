// WindowBackend: a render back end that is a window on the desktop: resizable, fullscreen on
// request, the canvas letterboxed into whatever size it has.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/render_backend.h"

namespace engine {

struct WindowOptions {
  std::string title = "Game";
  int width = 540;  // window size in screen coordinates
  int height = 960;
  bool vsync = true;
  bool software = false;  // skip the accelerated renderer
  bool fullscreen = false;
};

class WindowBackend : public virtual RenderBackend {
 public:
  // Starts the window system when needed. Null with `error` set when no window or renderer can be made.
  static std::unique_ptr<WindowBackend> Create(const WindowOptions& options, std::string& error);

  // Desktop-sized borderless fullscreen (what F11 should toggle).
  virtual void SetFullscreen(bool fullscreen) = 0;
  virtual bool IsFullscreen() const = 0;
  void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

  // In window coordinates, which pointer events use; they differ from output pixels on
  // high-density displays.
  virtual Vec2 WindowSize() const = 0;
  Vec2 WindowToCanvas(Vec2 windowPoint) const { return letterbox().WindowToCanvas(windowPoint, WindowSize()); }
};

}  // namespace engine
