#include "engine/render/detail/sdl_window_backend.h"

namespace engine {

std::unique_ptr<WindowBackend> WindowBackend::Create(const WindowOptions& options, std::string& error) {
  return SdlWindowBackend::Create(options, error);
}

SdlWindowBackend::RendererChoice SdlWindowBackend::ChosenRenderer() {
  const char* asked = SDL_getenv("ESCAPE_RENDERER");
  if (!asked || !*asked || SDL_strcasecmp(asked, "auto") == 0) {
    // Whoever names SDL's driver themselves gets that driver.
    const char* driver = SDL_getenv("SDL_RENDER_DRIVER");
    return driver && *driver ? RendererChoice::Accelerated : RendererChoice::Automatic;
  }
  if (SDL_strcasecmp(asked, "software") == 0) return RendererChoice::Software;
  if (SDL_strcasecmp(asked, "gpu") == 0) return RendererChoice::Accelerated;
  SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "ESCAPE_RENDERER=%s: expected auto, gpu or software; using auto", asked);
  return RendererChoice::Automatic;
}

bool SdlWindowBackend::RunsOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  if (SDL_strncmp(info.name, "opengl", 6) != 0) return false;
  // The renderer's GL context is current: the driver names itself.
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
  const char* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER_NAME)) : nullptr;
  if (!name) return false;
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SwiftShader"}) {
    if (SDL_strstr(name, cpu)) return true;
  }
  return false;
}

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(const WindowOptions& options, std::string& error) {
  std::unique_ptr<SdlWindowBackend> backend(new SdlWindowBackend());
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("cannot start SDL video: ") + SDL_GetError();
      return nullptr;
    }
    backend->ownsVideo_ = true;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  backend->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
  if (!backend->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = nullptr;
  const RendererChoice choice = options.software ? RendererChoice::Software : ChosenRenderer();
  if (choice != RendererChoice::Software) {
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    renderer = SDL_CreateRenderer(backend->window_, -1, rendererFlags);
    if (renderer && choice == RendererChoice::Automatic && RunsOnCpu(renderer)) {
      // A GL driver that rasterises on the CPU fills and presents the frame slower than SDL's own
      // software renderer, which blits the pictures straight into the window's pixels.
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
  }
  if (!renderer) {
    // Left to itself, SDL shows a software renderer's pixels through a GL texture whenever a GL
    // driver answers, CPU-bound or not: a second fill of the whole frame. The window's own shared
    // memory image is the short way.
    if (choice != RendererChoice::Accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
    return nullptr;
  }
  backend->Attach(renderer);
  return backend;
}

SdlWindowBackend::~SdlWindowBackend() {
  Detach();
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowBackend::Present() {
  if (renderer()) SDL_RenderPresent(renderer());
}

void SdlWindowBackend::SetFullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindowBackend::IsFullscreen() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

Vec2 SdlWindowBackend::WindowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace engine
