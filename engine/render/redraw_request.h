// The engine-wide "something visible changed" signal. Whatever changes what the screen shows
// (transforms, colours, texts, tweens, routines, particles, input, a window that was exposed) raises
// it; the window's frame loop reads and clears it once a frame, and skips drawing and presenting a
// frame that nobody raised it for. It is one relaxed atomic store, cheap enough to raise from any
// setter, and safe to raise from worker threads.
//
// Headless runs draw whenever a screenshot is taken and never look at it.
#pragma once

#include <atomic>

namespace engine::Redraw {

inline std::atomic<bool> requested{true};

inline void Request() { requested.store(true, std::memory_order_relaxed); }
// Whether a redraw was asked for since the last Take, and clears the request.
inline bool Take() { return requested.exchange(false, std::memory_order_relaxed); }
inline bool Pending() { return requested.load(std::memory_order_relaxed); }

}  // namespace engine::Redraw
