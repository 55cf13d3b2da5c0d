// The floor for start-up: the least a program on our stack does before its first picture. SDL with a
// window and a renderer, one CJK font opened and one line set in it, one SVG rasterised, one
// present, exit. With --png the frame is also read back and written as a PNG, the work
// `escape shot --scene 0 --out FILE` ends with; without it, the first present in a real window (under
// Xvfb when there is no display) is what `escape play` is compared with. Timing each pair side by side
// (scripts/bench) shows what the engine adds to start-up.
//
//   bench_bare_sdl [--svg FILE] [--font FILE] [--size WxH] [--png FILE]
//
// Exit code 0 when everything was drawn, 1 (with the step that failed) otherwise. Links SDL alone.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* DEFAULT_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// CJK glyphs, so that the collection's CJK tables are really read.
constexpr const char* TITLE_LINE = "\xE8\x84\xB1\xE5\x87\xBA Beach House";

int Fail(const char* step, const char* detail) {
  std::fprintf(stderr, "bench_bare_sdl: %s: %s\n", step, detail);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string svg = std::string(ESCAPE_SOURCE_DIR) + "/content/art/ui/title_bg.svg";
  std::string font = DEFAULT_FONT;
  std::string png;
  int width = 540, height = 960;  // the headless surface size of the escape program
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--svg")) svg = argv[i + 1];
    else if (!std::strcmp(argv[i], "--font")) font = argv[i + 1];
    else if (!std::strcmp(argv[i], "--png")) png = argv[i + 1];
    else if (!std::strcmp(argv[i], "--size") && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) {
    } else return Fail("usage", "bench_bare_sdl [--svg FILE] [--font FILE] [--size WxH] [--png FILE]");
  }
  if (argc % 2 == 0) return Fail("usage", "bench_bare_sdl [--svg FILE] [--font FILE] [--size WxH] [--png FILE]");

  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL_Init", SDL_GetError());
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
  if (!window) return Fail("window", SDL_GetError());
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return Fail("renderer", SDL_GetError());

  if (TTF_Init() != 0) return Fail("TTF_Init", TTF_GetError());
  TTF_Font* face = TTF_OpenFontIndex(font.c_str(), 48, 0);
  if (!face) return Fail(font.c_str(), TTF_GetError());
  SDL_Surface* line = TTF_RenderUTF8_Blended(face, TITLE_LINE, SDL_Color{20, 40, 60, 255});
  if (!line) return Fail("text", TTF_GetError());

  SDL_RWops* file = SDL_RWFromFile(svg.c_str(), "rb");
  if (!file) return Fail(svg.c_str(), SDL_GetError());
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(file, width, height);
  SDL_RWclose(file);
  if (!picture) return Fail(svg.c_str(), IMG_GetError());

  SDL_Texture* pictureTexture = SDL_CreateTextureFromSurface(renderer, picture);
  SDL_Texture* lineTexture = SDL_CreateTextureFromSurface(renderer, line);
  if (!pictureTexture || !lineTexture) return Fail("texture", SDL_GetError());
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, pictureTexture, nullptr, nullptr);
  SDL_Rect at{(width - line->w) / 2, height / 3, line->w, line->h};
  SDL_RenderCopy(renderer, lineTexture, nullptr, &at);
  if (!png.empty()) {
    // Read back and written as the engine writes a screenshot: ARGB pixels, made opaque, one PNG.
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!frame) return Fail("read-back surface", SDL_GetError());
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) != 0)
      return Fail("read back", SDL_GetError());
    auto* pixel = static_cast<Uint32*>(frame->pixels);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) pixel[y * (frame->pitch / 4) + x] |= 0xFF000000u;
    if (IMG_SavePNG(frame, png.c_str()) != 0) return Fail(png.c_str(), IMG_GetError());
    SDL_FreeSurface(frame);
  }
  SDL_RenderPresent(renderer);

  SDL_DestroyTexture(lineTexture);
  SDL_DestroyTexture(pictureTexture);
  SDL_FreeSurface(picture);
  SDL_FreeSurface(line);
  TTF_CloseFont(face);
  TTF_Quit();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  std::printf("drawn %dx%d\n", width, height);
  return 0;
}
