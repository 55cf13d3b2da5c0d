// The floor for a window that shows something every frame: SDL alone, a window and a renderer made
// as the engine makes them (accelerated, synchronised to the display when it can be), and one quad
// cleared, drawn and presented every frame for a number of seconds. Measuring its CPU use beside an
// idle game's shows what presenting costs on this machine, and so what an idle game saves by not
// presenting.
//
//   bench_bare_present_loop [--size WxH] [--seconds S]
#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  int width = 1080, height = 1920;
  double seconds = 10;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--size") && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) continue;
    if (!std::strcmp(argv[i], "--seconds") && std::sscanf(argv[i + 1], "%lf", &seconds) == 1) continue;
    std::fprintf(stderr, "usage: bench_bare_present_loop [--size WxH] [--seconds S]\n");
    return 1;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bench_bare_present_loop: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "bench_bare_present_loop: %s\n", SDL_GetError());
    return 1;
  }
  Uint64 end = SDL_GetPerformanceCounter() + Uint64(seconds * double(SDL_GetPerformanceFrequency()));
  long frames = 0;
  SDL_Rect quad{width / 4, height / 4, width / 2, height / 2};
  while (SDL_GetPerformanceCounter() < end) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {}
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 200, 220, 255, 255);
    SDL_RenderFillRect(renderer, &quad);
    SDL_RenderPresent(renderer);
    ++frames;
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  std::printf("presented %ld frames in %.1f s\n", frames, seconds);
  return 0;
}
