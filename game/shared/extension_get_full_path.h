// An object's path from the root of its tree, names joined by "/": "R/A/B".
#pragma once

#include <string>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class ExtensionGetFullPath {
 public:
  static std::string GetFullPath(const engine::GameObject* obj);
  static std::string GetFullPath(const engine::RectTransform& t);
};
