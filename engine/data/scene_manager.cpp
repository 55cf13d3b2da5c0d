/*
 * Holds the active scene and at most one requested index in a single static State. LoadScene
 * records the index, and PerformPendingLoad takes it out and passes it to LoadSceneNow. That
 * function loads the new file completely before it touches the old scene, which is why a refused
 * load leaves the current one running.
 */
#include "engine/data/scene_manager.h"

#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/data/content_path.h"
#include "engine/data/scene_catalog.h"
#include "engine/data/scene_loader.h"

namespace engine {

namespace {

struct State {
  std::unique_ptr<Scene> active;
  int pending = -1;
};

State& TheState() {
  static State state;
  return state;
}

// The variable exists for its initializer, which registers UnloadAll during static initialization.
const bool resetsWithTheProcess = ProcessState::OnReset(&SceneManager::UnloadAll, ResetStage::Scenes);

}  // namespace

// Any negative index is stored as -1, so LoadScene(-5) cancels an earlier request.
void SceneManager::LoadScene(int buildIndex) { TheState().pending = buildIndex < 0 ? -1 : buildIndex; }

bool SceneManager::HasPendingLoad() { return TheState().pending >= 0; }

int SceneManager::PendingBuildIndex() { return TheState().pending; }

SceneManager::LoadOutcome SceneManager::PerformPendingLoad() {
  State& state = TheState();
  if (state.pending < 0) return {};
  int index = state.pending;
  // Cleared before the load, so a request made while the new scene wakes is kept for the next
  // pass.
  state.pending = -1;
  return LoadSceneNow(index);
}

SceneManager::LoadOutcome SceneManager::LoadSceneNow(int buildIndex) {
  LoadOutcome outcome;
  SceneCatalog catalog = SceneCatalog::Scan(outcome.problems);
  std::optional<std::string> path = catalog.PathOf(buildIndex);
  if (!path) {
    outcome.problems.push_back(ContentPath::File(SceneCatalog::FOLDER) + ": no scene number " +
                               std::to_string(buildIndex) + " (scene files are named N_name.json)");
    return outcome;
  }
  // Problems elsewhere in the folder (a clash of other numbers) do not stop this scene.
  outcome.problems.clear();
  SceneLoadResult loaded = SceneLoader::LoadSceneFile(*path);
  if (!loaded.ok()) {
    outcome.problems = std::move(loaded.problems);
    return outcome;
  }
  State& state = TheState();
  // The old scene hears OnDisable and OnDestroy before anything of the new one wakes.
  state.active.reset();
  state.active = std::make_unique<Scene>(loaded.name, buildIndex);
  // Set before AdoptAll, so objects that wake there already find the new scene active.
  Scene::SetActive(state.active.get());
  state.active->AdoptAll(std::move(loaded.roots));
  outcome.scene = state.active.get();
  return outcome;
}

Scene* SceneManager::GetActiveScene() { return TheState().active.get(); }

void SceneManager::UnloadAll() {
  State& state = TheState();
  state.pending = -1;
  state.active.reset();
}

}  // namespace engine
