// SdlWindowBackend: the WindowBackend made with SDL: a resizable window with an SDL renderer,
// accelerated when the machine has one, SDL's software renderer otherwise (also in place of a GL
// driver that only rasterises on the CPU; ESCAPE_RENDERER=gpu or software overrides the choice).
#pragma once

#include <memory>
#include <string>

#include "engine/render/detail/sdl_renderer_backend.h"
#include "engine/render/window_backend.h"

namespace engine {

class SdlWindowBackend final : public SdlRendererBackend, public WindowBackend {
 public:
  // Initialises SDL video when needed. Null with `error` set when no window or renderer can be made.
  static std::unique_ptr<SdlWindowBackend> Create(const WindowOptions& options, std::string& error);
  ~SdlWindowBackend() override;

  void Present() override;

  void SetFullscreen(bool fullscreen) override;
  bool IsFullscreen() const override;
  Vec2 WindowSize() const override;

  SDL_Window* window() const { return window_; }
  Uint32 windowId() const { return SDL_GetWindowID(window_); }

 private:
  SdlWindowBackend() = default;
  // ESCAPE_RENDERER=auto (the default), gpu or software.
  enum class RendererChoice { Automatic, Accelerated, Software };
  static RendererChoice ChosenRenderer();
  // Whether an accelerated renderer is a GL driver that draws on the CPU (llvmpipe and its kin).
  static bool RunsOnCpu(SDL_Renderer* renderer);
  SDL_Window* window_ = nullptr;
  bool ownsVideo_ = false;
};

}  // namespace engine
