/*
 * Answers questions about the running game by reading the game's shared instances at the moment of
 * the call, and keeps no state of its own. Where an instance is missing, the optional answers are
 * empty and the plain bool ones treat it as false.
 */
#include "app/game_probes.h"

#include "engine/core/game_object.h"
#include "game/items/item_box.h"
#include "game/rooms/fade_manager.h"
#include "game/rooms/obstruct.h"
#include "game/rooms/room.h"
#include "game/shell/title_scene_manager.h"
#include "game/state/save_manager.h"

namespace app {

std::optional<bool> GameProbes::Flag(int id) {
  const SaveManager* flags = SaveManager::instance.Get();
  if (!flags) return std::nullopt;
  return flags->GetEnableFlag(id);
}

std::optional<std::string> GameProbes::CurrentView() {
  const Room* room = Room::instance.Get();
  if (!room) return std::nullopt;
  const engine::GameObject* view = room->Visible();
  // An empty name means a room with no visible view, while nullopt means no room.
  return view ? view->name : std::string();
}

std::optional<bool> GameProbes::HasItem(const std::string& name) {
  if (!ItemBox::instance) return std::nullopt;
  for (const auto& item : ItemBox::HasItemList)
    if (item && Item::NameOf(item->name) == name) return true;
  return false;
}

bool GameProbes::Busy() {
  const Obstruct* obstruct = Obstruct::instance.Get();
  bool panelUp = obstruct && obstruct->obstructPanel && obstruct->obstructPanel->activeSelf();
  // The fade flags are static, so they count even when no Obstruct exists.
  return panelUp || FadeManager::isFadeIn || FadeManager::isFadeOut;
}

bool GameProbes::SceneChangePending() {
  const TitleSceneManager* title = TitleSceneManager::instance.Get();
  return title && title->SceneChangePending();
}

}  // namespace app

namespace app {

void GameProbes::PrepareSceneReload() { TitleSceneManager::showGuide = false; }

bool GameProbes::ShowView(const std::string& name) {
  Room* room = Room::instance.Get();
  if (!room) return false;
  room->Warp(name);
  const engine::GameObject* view = room->Visible();
  // Success is judged by the view that is visible after the warp.
  return view && view->name == name;
}

}  // namespace app
