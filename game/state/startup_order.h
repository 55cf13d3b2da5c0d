// The start-up order the game scene relies on: SaveManager claims its instance in its creation step,
// and GameManager's creation step loads the flags through it, so the SaveManager must be woken first.
// Creation steps run in document order, hence the rule: the scene's SaveManager comes before its
// GameManager, on an object that is active when the scene loads. The scene loader applies the rule
// to every scene it reads and refuses one that breaks it (the check is installed in game/wiring.cpp).
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class StartupOrder {
 public:
  // One message per problem, naming the objects by path; empty when the order holds.
  static std::vector<std::string> Check(const engine::Scene& scene);
  static std::vector<std::string> Check(const std::vector<engine::GameObject*>& roots);
};
