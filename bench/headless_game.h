// The stage benchmarks' set-up: the stage content (tests/support/stage_content.h), a data directory of its
// own, silent audio, and the frame loop stepped on the fixed clock, optionally building the draw list
// as the headless program does.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/data/assets.h"
#include "engine/data/scene_catalog.h"
#include "engine/data/scene_manager.h"
#include "engine/platform/prefs.h"
#include "engine/platform/storage.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_renderer.h"
#include "engine/time/frame_loop.h"
#include "engine/time/routine.h"
#include "engine/time/tween_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "stage_content.h"

namespace bench {

class HeadlessGame {
 public:
  explicit HeadlessGame(const std::string& contentRoot = ContentRoot()) {
    char pattern[] = "/tmp/escape-bench-XXXXXX";
    dataDir_ = mkdtemp(pattern) ? pattern : "/tmp/escape-bench";
    engine::Assets::SetContentRoot(contentRoot);
    engine::Storage::SetDataDir(dataDir_);
    (void)engine::Storage::EnsureDataDir();
    engine::Prefs::Reload();
    engine::Audio::Open(true);
  }
  ~HeadlessGame() {
    engine::ResetProcess();
    engine::Audio::Close();
    engine::Storage::SetDataDir("");
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  // Loads scene `index` now; the problems when it is refused.
  std::string Load(int index) {
    auto outcome = engine::SceneManager::LoadSceneNow(index);
    if (outcome.scene) return {};
    return outcome.problems.empty() ? "scene " + std::to_string(index) + " missing" : outcome.problems.front();
  }

  // Frames with (or without) the draw list, as the headless program runs them.
  void SetDrawList(bool build) {
    loop_.SetHooks({
        .render = build ? std::function<void()>([this] { BuildList(); }) : std::function<void()>(),
        .audio = [](float dt) { engine::Audio::Advance(dt); },
    });
  }
  void Frame() { loop_.Step(STEP); }

  static constexpr double STEP = 1.0 / 60;

 private:
  void BuildList() {
    engine::Text::Renderer().BeginFrame();
    list_.SetPixelScale(0.5f);
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) ui_.Build(*scene, list_);
  }

  std::string dataDir_;
  engine::FrameLoop loop_;
  engine::UiRenderer ui_;
  engine::DrawList list_;
};

}  // namespace bench
