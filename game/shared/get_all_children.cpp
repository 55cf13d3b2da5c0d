/*
 * Collects descendants by recursion into one list, which stays empty for a null object.
 */
#include "game/shared/get_all_children.h"

#include "engine/core/game_object.h"

std::vector<engine::GameObject*> GetAllChildren::GetAll(const engine::GameObject* obj) {
  std::vector<engine::GameObject*> list;
  if (obj) GetChildren(obj, list);
  return list;
}

// obj must not be null here, since only GetAll checks it.
void GetAllChildren::GetChildren(const engine::GameObject* obj, std::vector<engine::GameObject*>& list) {
  for (const auto& child : obj->children()) {
    list.push_back(child.get());
    GetChildren(child.get(), list);
  }
}
