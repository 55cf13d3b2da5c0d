// Every descendant of a scene object, shown or hidden, each before its own descendants.
#pragma once

#include <vector>

namespace engine {
class GameObject;
}

class GetAllChildren {
 public:
  // A new list of every descendant of obj at any depth, depth first in sibling order; obj itself is
  // not included.
  static std::vector<engine::GameObject*> GetAll(const engine::GameObject* obj);
  // The recursive step: appends each child of obj, then the child's own descendants.
  static void GetChildren(const engine::GameObject* obj, std::vector<engine::GameObject*>& list);
};
