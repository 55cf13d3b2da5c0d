// What the headless player asks the game: its expectations and its idea of "busy". The game layer
// answers through these (game_probes.cpp); an answer the game cannot give yet is "unknown", which
// fails the expectation with a clear reason rather than passing it.
#pragma once

#include <optional>
#include <string>

namespace app {

struct GameProbes {
  // The flag table entry, or nothing when no flag table exists in this scene.
  static std::optional<bool> Flag(int id);
  // The name of the visible view, or nothing when the scene has no room.
  static std::optional<std::string> CurrentView();
  // Whether the item box holds an item of this name; nothing when there is no item box.
  static std::optional<bool> HasItem(const std::string& name);
  // The input-blocking panel is up or a fade is running.
  static bool Busy();
  // The game has scheduled a scene change that has not started to show yet (the title's start
  // delay before its fade).
  static bool SceneChangePending();

  // Before the current scene is loaded again from disk (live editing): it comes back as a continued
  // game, without the guide of a new one.
  static void PrepareSceneReload();
  // Shows the view of this name in the room; false when there is no room or no such view.
  static bool ShowView(const std::string& name);
};

}  // namespace app
