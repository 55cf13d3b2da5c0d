// SdlWindowBackend: a resizable window with an SDL renderer, accelerated when the machine has one,
// SDL's software renderer otherwise. The canvas is letterboxed into whatever size the window has.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sdl_renderer_backend.h"

namespace engine {

struct WindowOptions {
  std::string title = "Game";
  int width = 540;  // window size in screen coordinates
  int height = 960;
  bool vsync = true;
  bool software = false;  // skip the accelerated renderer
  bool fullscreen = false;
};

class SdlWindowBackend : public SdlRendererBackend {
 public:
  // Initialises SDL video when needed. Null with `error` set when no window or renderer can be made.
  static std::unique_ptr<SdlWindowBackend> Create(const WindowOptions& options, std::string& error);
  ~SdlWindowBackend() override;

  void Present() override;

  // Desktop-sized borderless fullscreen (what F11 should toggle).
  void SetFullscreen(bool fullscreen);
  bool IsFullscreen() const;
  void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

  SDL_Window* window() const { return window_; }
  Uint32 windowId() const { return SDL_GetWindowID(window_); }

  // Mouse and touch events report window coordinates, which differ from output pixels on high-density
  // displays. Touch events are normalised: pass {x * width, y * height} of WindowSize().
  Vec2 WindowToCanvas(Vec2 windowPoint) const;
  Vec2 WindowSize() const;

 private:
  SdlWindowBackend() = default;
  SDL_Window* window_ = nullptr;
  bool ownsVideo_ = false;
};

}  // namespace engine
