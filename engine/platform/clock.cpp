#include "engine/platform/clock.h"

#include <SDL.h>

namespace engine {

double MonotonicSeconds() {
  // Counted from the first call, so that a double keeps the counter's resolution however long the
  // machine has been up.
  static const Uint64 start = SDL_GetPerformanceCounter();
  static const double frequency = double(SDL_GetPerformanceFrequency());
  return double(SDL_GetPerformanceCounter() - start) / frequency;
}

}  // namespace engine
