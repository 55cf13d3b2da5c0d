/*
 * Builds the path from the object upwards, putting each parent's name in front; a null object
 * gives an empty string.
 */
#include "game/shared/extension_get_full_path.h"

#include "engine/core/game_object.h"

std::string ExtensionGetFullPath::GetFullPath(const engine::GameObject* obj) {
  if (!obj) return {};
  std::string path = obj->name;
  for (const engine::GameObject* t = obj->parent(); t; t = t->parent()) path = t->name + "/" + path;
  return path;
}

std::string ExtensionGetFullPath::GetFullPath(const engine::RectTransform& t) { return GetFullPath(t.gameObject()); }
