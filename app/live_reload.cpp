#include "app/live_reload.h"

#include <cstdio>

#include "app/commands.h"
#include "app/game_probes.h"
#include "engine/core/scene.h"
#include "engine/data/asset_cache.h"
#include "engine/render/sprite.h"

namespace app {

LiveReload::LiveReload(Runtime& runtime, std::string contentRoot)
    : runtime_(runtime), root_(std::move(contentRoot)), watcher_(root_) {}

void LiveReload::Poll(double now) {
  // The scene's Start (which shows its first view) ran in the frame after the load; the view the
  // player was at comes back after it.
  if (view_ && runtime_.sceneLoads() == reloadedAt_) {
    if (!view_->empty() && GameProbes::ShowView(*view_)) std::printf("watch: back at view %s\n", view_->c_str());
    view_.reset();
    std::fflush(stdout);
  }
  if (now < nextPoll_) return;
  nextPoll_ = now + POLL_SECONDS;
  std::vector<std::string> changed = watcher_.Changes();
  if (!changed.empty()) Reload(changed);
}

void LiveReload::Reload(const std::vector<std::string>& changed) {
  for (const std::string& path : changed) std::printf("watch: %s changed\n", path.c_str());
  size_t files = 0;
  std::vector<std::string> problems;
  for (const std::string& problem : LintContent(root_, files))
    for (const std::string& path : changed)
      if (problem.find(path) != std::string::npos) {
        problems.push_back(problem);
        break;
      }
  for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
  engine::Scene* scene = runtime_.scene();
  if (!problems.empty() || !scene) {
    std::printf("watch: the edit was refused (%zu problems); the game plays on with the scene it had\n",
                problems.size());
    std::fflush(stdout);
    return;
  }
  const int index = scene->buildIndex();
  const std::optional<std::string> view = GameProbes::CurrentView();
  // Assets are shared while something holds them, and the scene playing holds every one: they are
  // forgotten so that the new scene reads its files again.
  engine::AssetCache::Clear();
  engine::Sprite::ClearAssetCache();
  GameProbes::PrepareSceneReload();
  if (!runtime_.LoadScene(index)) {
    std::printf("watch: the edit was refused (the scene did not load); the game plays on with the scene it had\n");
    std::fflush(stdout);
    return;
  }
  reloadedAt_ = runtime_.sceneLoads();
  view_ = view.value_or("");
  std::printf("watch: reloaded scene %d\n", index);
  std::fflush(stdout);
}

}  // namespace app
