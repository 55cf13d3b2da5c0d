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
#include "engine/core/scene.h"
#include "engine/data/scene_manager.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_order.h"
#include "game/rooms/obstruct.h"
#include "game/shared/scene_numbers.h"
#include "stage_content.h"
#include "tests/reliability/long_mode.h"

namespace {

constexpr double STEP = 1.0 / 60;
constexpr double LONGEST_BLOCK_SECONDS = 20;
// Growth allowed over the second half of the run: room for bounded caches (the log keeps its last
// lines) still filling, far below what a leak of a few bytes a frame adds up to.
constexpr size_t GROWTH_BUDGET = 2u << 20;
// The heap is sampled this often and judged by its floor: the lowest sample of each window of
// WINDOW_FRAMES. Peaks say which views happen to be open at once (a slide drawing two walls over an
// open close-up and the side menu), and a random tapper opens more of them together now and then;
// a leak raises the floor, which the quiet moments of every window show.
constexpr long SAMPLE_FRAMES = 100;
constexpr long WINDOW_FRAMES = 5000;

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
    ASSERT_TRUE(runtime.LoadScene(SceneNumber::STAGE)) << "the stage scene of " << options.content << " was refused";

    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> gap(1, 30);  // frames from one tap to the next
    engine::UiOrder order;
    long taps = 0, panelFrames = 0, nextTap = 0;
    double blockedFor = 0, longestBlock = 0;
    // The highest window floor of each half: the first half's includes the warm-up, in which caches
    // fill as the tapper reaches new views.
    size_t floorFirstHalf = 0, floorAfterHalf = 0;
    size_t windowFloor = SIZE_MAX;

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
        ASSERT_LE(blockedFor, LONGEST_BLOCK_SECONDS)
            << "frame " << frame << ": the input-blocking panel has been up for " << blockedFor << " s";
      } else {
        blockedFor = 0;
      }
      if (frame % SAMPLE_FRAMES == 0) {
        // The log keeps its last lines and is bounded on its own (log_test); the tapper's taps on the
        // store button add two error lines each, and a log still filling would read as growth here.
        engine::Log::Clear();
        windowFloor = std::min(windowFloor, HeapInUse());
      }
      if ((frame + 1) % WINDOW_FRAMES == 0) {
        size_t& floor = frame < frames / 2 ? floorFirstHalf : floorAfterHalf;
        floor = std::max(floor, windowFloor);
        windowFloor = SIZE_MAX;
      }
    }
    EXPECT_GT(taps, frames / 40) << "the tapper found almost nothing to tap";
    EXPECT_LE(floorAfterHalf, floorFirstHalf + GROWTH_BUDGET)
        << "the heap's floor grew by " << (floorAfterHalf - floorFirstHalf) << " bytes in the second half of the run";
    RecordProperty("content", options.content);
    RecordProperty("frames", static_cast<int>(frames));
    RecordProperty("taps", static_cast<int>(taps));
    RecordProperty("panel_frames", static_cast<int>(panelFrames));
    RecordProperty("longest_block_ms", static_cast<int>(longestBlock * 1000));
    RecordProperty("heap_floor_first_half", static_cast<int>(floorFirstHalf));
    RecordProperty("heap_floor_growth_second_half",
                   static_cast<int>(floorAfterHalf - std::min(floorAfterHalf, floorFirstHalf)));
  }
  std::filesystem::remove_all(dataDir);
}

}  // namespace
