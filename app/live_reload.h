// LiveReload: `escape play --watch`. When files of the content folder change, the linter's problems
// in those files are printed and the current scene is loaded again from disk, on the same save file
// and at the same view. An edit that lint or the loader refuses is not taken: its problems are
// printed and the game plays on with the scene it had, until the next change.
#pragma once

#include <optional>
#include <string>

#include "app/content_watcher.h"
#include "app/runtime.h"

namespace app {

class LiveReload {
 public:
  // How often the folder is looked at (real time: this is an author's tool, not game logic).
  static constexpr double POLL_SECONDS = 0.1;

  LiveReload(Runtime& runtime, std::string contentRoot);

  // Between two frames, at real time `now` (seconds): looks at the folder when due, and once a
  // reloaded scene has run its first frame, brings back the view the player was at.
  void Poll(double now);

 private:
  void Reload(const std::vector<std::string>& changed);

  Runtime& runtime_;
  std::string root_;
  ContentWatcher watcher_;
  double nextPoll_ = 0;
  std::optional<std::string> view_;  // to show again once the reloaded scene has started
  uint64_t reloadedAt_ = 0;          // the runtime's scene loads after the reload
};

}  // namespace app
