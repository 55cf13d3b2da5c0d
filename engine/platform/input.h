// Input: the keyboard state of the current frame, for components that poll it in Update (the back
// and wall-turn keys). Pointer input goes through the EventSystem, not through here.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

enum class Key { Escape, Backspace, Left, Right, Up, Down, Enter, Space, F1, F11, F12, COUNT };

class Input {
 public:
  // Pressed during this frame (set by the platform at the start of the frame, cleared at the next).
  static bool GetKeyDown(Key key) { return down_[int(key)]; }
  static bool GetKey(Key key) { return held_[int(key)]; }

  // The platform side.
  static void BeginFrame() {
    down_.fill(false);
    typed_.clear();
  }
  // Text typed during this frame (UTF-8), what a focused input field takes.
  static const std::string& TypedText() { return typed_; }
  static void Type(std::string_view text) { typed_ += text; }
  static void Press(Key key) {
    down_[int(key)] = true;
    held_[int(key)] = true;
  }
  static void Release(Key key) { held_[int(key)] = false; }
  static void Reset() {
    down_.fill(false);
    held_.fill(false);
    typed_.clear();
  }

 private:
  static inline std::array<bool, int(Key::COUNT)> down_{};
  static inline std::array<bool, int(Key::COUNT)> held_{};
  static inline std::string typed_;
};

}  // namespace engine
