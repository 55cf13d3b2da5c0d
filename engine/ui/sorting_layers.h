// Sorting layers: the named drawing layers of the project, back to front. Canvases and particle
// systems name their layer; the draw order compares layer positions first, then sorting orders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class SortingLayers {
 public:
  static constexpr const char* DEFAULT = "Default";

  // Replaces the layer list (back to front). "Default" is added at the front when missing, so a
  // canvas that names no layer always has one.
  static void Define(std::vector<std::string> names);
  static const std::vector<std::string>& Names();
  // The position of `name` in the list. An unknown name draws on "Default"; it is reported once
  // (naming `who`, the canvas or emitter object) so that a typo in scene data shows.
  static int IndexOf(std::string_view name, const GameObject* who = nullptr);
  // Back to the single "Default" layer (tests).
  static void Reset();
};

}  // namespace engine
