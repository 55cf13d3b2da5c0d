/*
 * Finds scenes in which GameManager would be created without a ready SaveManager. The scene
 * overload gathers the roots and passes them to the other, which walks each tree, remembers the
 * first object of either type, and then tests presence, order and active state.
 */
#include "game/state/startup_order.h"

#include "engine/core/scene.h"
#include "game/state/game_manager.h"
#include "game/state/save_manager.h"

std::vector<std::string> StartupOrder::Check(const engine::Scene& scene) {
  std::vector<engine::GameObject*> roots;
  for (const auto& root : scene.roots()) roots.push_back(root.get());
  return Check(roots);
}

std::vector<std::string> StartupOrder::Check(const std::vector<engine::GameObject*>& roots) {
  std::vector<std::string> problems;
  engine::GameObject* firstSave = nullptr;
  engine::GameObject* firstGame = nullptr;
  bool gameBeforeSave = false;
  for (engine::GameObject* root : roots) {
    root->ForEachInTree([&](engine::GameObject& object) {
      if (!firstSave && object.GetComponent<SaveManager>()) firstSave = &object;
      if (!firstGame && object.GetComponent<GameManager>()) {
        firstGame = &object;
        // Judged when the first GameManager turns up; a SaveManager on the same object has already
        // been noted and counts as earlier.
        gameBeforeSave = firstSave == nullptr;
      }
    });
  }
  if (!firstGame) return problems;
  if (!firstSave) {
    problems.push_back("GameManager at " + firstGame->Path() + " needs a SaveManager in the scene, before it");
    return problems;
  }
  if (gameBeforeSave)
    problems.push_back("SaveManager at " + firstSave->Path() + " must come before GameManager at " + firstGame->Path() +
                       " in the scene (it loads the flags through SaveManager when it is created)");
  bool saveActive = true;
  // One inactive ancestor is enough to fail. This is tested even after an order problem, so both
  // messages can be returned together.
  for (engine::GameObject* o = firstSave; o; o = o->parent()) saveActive &= o->activeSelf();
  if (!saveActive)
    problems.push_back("SaveManager at " + firstSave->Path() +
                       " is on an inactive object: it would not claim its instance before GameManager at " +
                       firstGame->Path());
  return problems;
}
