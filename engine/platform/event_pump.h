// EventPump: the window system's events, read once per frame and told to a listener in the
// engine's own terms: pointer presses, moves and releases in canvas coordinates, keys as `Key`,
// the request to quit, the window being minimised or brought back, and its losing or regaining the
// keyboard focus.
//
// Mouse and touch become one pointer. A touch also arrives as a synthesised mouse event, which is
// dropped so that one tap is not two; the mouse counts only with the left button, and its moves
// only while that button is held.
#pragma once

#include <string_view>

#include <functional>

#include "engine/core/math.h"
#include "engine/platform/input.h"
#include "engine/render/letterbox.h"

namespace engine {

class PlatformListener {
 public:
  virtual ~PlatformListener() = default;
  virtual void OnPointerDown(Vec2 canvas) {}
  virtual void OnPointerMove(Vec2 canvas) {}
  virtual void OnPointerUp(Vec2 canvas) {}
  // Key repeats of a held key are not reported.
  virtual void OnKeyDown(Key key) {}
  virtual void OnKeyUp(Key key) {}
  // Text typed on the keyboard (UTF-8), for a focused input field.
  virtual void OnText(std::string_view text) {}
  virtual void OnQuit() {}
  virtual void OnMinimized(bool minimized) {}
  virtual void OnFocus(bool focused) {}
};

// Where a window point lands on the canvas: the window's size in window coordinates and the
// letterbox of its output pixels (the two differ on high-density displays).
struct WindowMapping {
  Vec2 windowSize;
  Letterbox letterbox;
};

class EventPump {
 public:
  // Asked at every pointer event: the window can be resized between two of them.
  explicit EventPump(std::function<WindowMapping()> mapping) : mapping_(std::move(mapping)) {}

  // Takes every event waiting and reports each to `listener`, in order.
  void Poll(PlatformListener& listener);

 private:
  std::function<WindowMapping()> mapping_;
  bool mouseDown_ = false;
};

}  // namespace engine
