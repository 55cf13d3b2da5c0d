// A random-tap soak of the stage, headless, through the escape program's own runtime: a seeded tapper
// picks one of the targets hit-testing would accept at that moment and taps its centre, again and
// again, for 50,000 frames (1,000,000 with --long). Nothing may crash, memory must stay flat, and the
// input-blocking panel must never stay up longer than 20 s of game time (a player would be locked
// out). The stage is the game's once it exists, the stand-in room until then (tests/support/stage_content.h).
#include <gtest/gtest.h>
#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "app/runtime.h"
#include "stage_content.h"
#include "engine/core/scene.h"
#include "engine/data/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_order.h"
#include "game/rooms/obstruct.h"
#include "tests/reliability/long_mode.h"

namespace {

constexpr int STAGE_SCENE = 1;
constexpr double STEP = 1.0 / 60;
constexpr double LONGEST_BLOCK_SECONDS = 20;
// Growth allowed over the second half of the run: room for bounded caches (the log keeps its last
// lines) still filling, far below what a leak of a few bytes a frame adds up to.
constexpr size_t GROWTH_BUDGET = 2u << 20;
// The heap is sampled this often; each half is judged by its highest sample. A single sample could
// land in the title (the side menu leads there) or in a stage whose wall pictures are not yet drawn
// for the slide, and compare a light moment with a heavy one.
constexpr long SAMPLE_FRAMES = 1000;

size_t HeapInUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// Objects that a tap at their centre could reach now: shown graphics that hit-testing considers.
std::vector<engine::GameObject*> TapTargets(engine::Scene& scene, engine::UiOrder& order) {
  order.Build(scene);
  std::vector<engine::GameObject*> targets;
  for (const engine::UiNode& node : order.nodes())
    if (node.kind == engine::UiNode::Kind::Graphic && node.blocksRaycasts && node.graphic->raycastTarget &&
        node.graphic->enabled())
      targets.push_back(node.object);
  return targets;
}

bool PanelUp() {
  const Obstruct* obstruct = Obstruct::instance.Get();
  const engine::GameObject* panel = obstruct ? obstruct->obstructPanel.Get() : nullptr;
  return panel && panel->activeInHierarchy();
}

TEST(RandomTapSoakTest, TheStageSurvivesRandomTapsWithFlatMemoryAndNoLockOut) {
  const long frames = reliability::Scale(50000, 1000000);
  char pattern[] = "/tmp/escape-soak-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dataDir = pattern;

  app::RuntimeOptions options;
  options.content = bench::ContentRoot();
  options.dataDir = dataDir;
  options.mute = true;
  std::string error;
  {
    app::Runtime runtime;
    ASSERT_TRUE(runtime.Start(options, error)) << error;
    ASSERT_TRUE(runtime.LoadScene(STAGE_SCENE)) << "the stage scene of " << options.content << " was refused";

    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> gap(1, 30);  // frames from one tap to the next
    engine::UiOrder order;
    long taps = 0, panelFrames = 0, nextTap = 0;
    double blockedFor = 0, longestBlock = 0;
    size_t peakFirstHalf = 0, peakAfterHalf = 0;

    for (long frame = 0; frame < frames; ++frame) {
      engine::Scene* scene = runtime.scene();
      ASSERT_NE(scene, nullptr) << "frame " << frame << ": no scene is running";
      if (frame == nextTap && !runtime.events().isPointerDown()) {
        std::vector<engine::GameObject*> targets = TapTargets(*scene, order);
        if (!targets.empty()) {
          engine::GameObject* target = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(random)];
          engine::Vec2 at = engine::EventSystem::CenterOf(*target);
          runtime.QueuePointer({app::PointerEvent::Kind::Down, at});
          runtime.QueuePointer({app::PointerEvent::Kind::Up, at});
          ++taps;
        }
        nextTap = frame + 1 + gap(random);
      }
      runtime.Frame(STEP);

      if (PanelUp()) {
        ++panelFrames;
        blockedFor += engine::Time::deltaTime;
        longestBlock = std::max(longestBlock, blockedFor);
        ASSERT_LE(blockedFor, LONGEST_BLOCK_SECONDS) << "frame " << frame << ": the input-blocking panel has been up for "
                                                     << blockedFor << " s";
      } else {
        blockedFor = 0;
      }
      if (frame % SAMPLE_FRAMES == 0) {
        size_t& peak = frame <= frames / 2 ? peakFirstHalf : peakAfterHalf;
        peak = std::max(peak, HeapInUse());
      }
    }
    EXPECT_GT(taps, frames / 40) << "the tapper found almost nothing to tap";
    EXPECT_LE(peakAfterHalf, peakFirstHalf + GROWTH_BUDGET)
        << "the heap's peak grew by " << (peakAfterHalf - peakFirstHalf) << " bytes in the second half of the run";
    RecordProperty("content", options.content);
    RecordProperty("frames", static_cast<int>(frames));
    RecordProperty("taps", static_cast<int>(taps));
    RecordProperty("panel_frames", static_cast<int>(panelFrames));
    RecordProperty("longest_block_ms", static_cast<int>(longestBlock * 1000));
    RecordProperty("heap_peak_first_half", static_cast<int>(peakFirstHalf));
    RecordProperty("heap_growth_second_half", static_cast<int>(peakAfterHalf - std::min(peakAfterHalf, peakFirstHalf)));
  }
  std::filesystem::remove_all(dataDir);
}

}  // namespace
