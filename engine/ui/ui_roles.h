// What a component is to the UI walk (a canvas, a graphic, a group...), worked out once per
// component and kept by its handle: the walk visits every component of every drawn object each
// frame, and a dynamic_cast per question was most of its cost.
#pragma once

#include <cstdint>

namespace engine {

class Component;

class UiRoles {
 public:
  static constexpr uint8_t CANVAS = 1;
  static constexpr uint8_t RAYCASTER = 2;
  static constexpr uint8_t GROUP = 4;
  static constexpr uint8_t GRAPHIC = 8;
  static constexpr uint8_t MASK = 16;
  static constexpr uint8_t SORTED = 32;

  // The role bits of `component` (0 for components the UI does not read).
  static uint8_t Of(const Component* component);
};

}  // namespace engine
