/*
 * Drains SDL's event queue and turns each event of interest into a call on the listener, in queue
 * order. Mouse and finger positions both go through the window mapping, so the listener gets
 * canvas coordinates from one set of pointer calls. The held state of the left button outlives a
 * Poll, since press and release may arrive in different ones.
 */
#include "engine/platform/event_pump.h"

#include <optional>

#include <SDL.h>

namespace engine {

namespace {

std::optional<Key> ToKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Escape;  // a phone's back button
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_RETURN: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_F1: return Key::F1;
    case SDLK_F11: return Key::F11;
    case SDLK_F12: return Key::F12;
    default: return std::nullopt;
  }
}

}  // namespace

void EventPump::Poll(PlatformListener& listener) {
  auto toCanvas = [this](Vec2 windowPoint) {
    // Asked for at each conversion, so a mapping that changes between two events is picked up.
    WindowMapping m = mapping_();
    return m.letterbox.WindowToCanvas(windowPoint, m.windowSize);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: listener.OnQuit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) listener.OnMinimized(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
          listener.OnMinimized(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) listener.OnFocus(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) listener.OnFocus(true);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // SDL can also report a touch as a mouse event; without this test a tap would arrive
        // twice, here and as a finger event.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Vec2 p = toCanvas({float(e.button.x), float(e.button.y)});
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          mouseDown_ = true;
          listener.OnPointerDown(p);
        } else if (mouseDown_) {
          mouseDown_ = false;
          listener.OnPointerUp(p);
        }
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_)
          listener.OnPointerMove(toCanvas({float(e.motion.x), float(e.motion.y)}));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // Fingers are normalised to 0..1 of the window.
        Vec2 size = mapping_().windowSize;
        // A finger at x 0.5 in a window 1280 wide becomes 640 before the mapping.
        Vec2 p = toCanvas({e.tfinger.x * size.x, e.tfinger.y * size.y});
        if (e.type == SDL_FINGERDOWN) listener.OnPointerDown(p);
        else if (e.type == SDL_FINGERUP) listener.OnPointerUp(p);
        else listener.OnPointerMove(p);
        break;
      }
      case SDL_KEYDOWN:
        // Holding a key makes the system repeat it; the listener hears of the first press only.
        if (e.key.repeat) break;
        if (auto key = ToKey(e.key.keysym.sym)) listener.OnKeyDown(*key);
        break;
      case SDL_KEYUP:
        if (auto key = ToKey(e.key.keysym.sym)) listener.OnKeyUp(*key);
        break;
      case SDL_TEXTINPUT: listener.OnText(e.text.text); break;
      default: break;
    }
  }
}

}  // namespace engine
