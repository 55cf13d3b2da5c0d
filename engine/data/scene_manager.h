// SceneManager: the scene being played, and the scene change the game asks for. LoadScene only asks;
// the frame loop performs the load at the end of the frame (after deferred destroys), so the frame
// that asked finishes in the old scene. The old scene is destroyed (OnDisable, OnDestroy) before the
// new one wakes. A scene that fails to load is refused and the current one stays.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

class SceneManager {
 public:
  // Asks for scene `buildIndex` of the catalog; a later request in the same frame wins.
  static void LoadScene(int buildIndex);
  static bool HasPendingLoad();
  static int PendingBuildIndex();  // -1 when none

  struct LoadOutcome {
    Scene* scene = nullptr;             // the new active scene, null when refused
    std::vector<std::string> problems;  // every problem of the refused scene
  };
  // Performs the requested load (the frame loop's scene-load step). With nothing pending: no scene,
  // no problems.
  static LoadOutcome PerformPendingLoad();
  // Loads at once (start-up, tests).
  static LoadOutcome LoadSceneNow(int buildIndex);

  static Scene* GetActiveScene();
  // Destroys the active scene and forgets any request (shutdown, tests).
  static void UnloadAll();
};

}  // namespace engine
