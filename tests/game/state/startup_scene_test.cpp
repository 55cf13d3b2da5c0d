// The game scene's start-up from scene data: the loader reads the managers in document order, the
// loader refuses a scene that puts GameManager first, and Restart reloads the scene from its file.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/data/assets.h"
#include "engine/data/scene_manager.h"
#include "engine/time/frame_loop.h"
#include "game/rooms/fade_manager.h"
#include "game/rooms/obstruct.h"
#include "game/state/game_manager.h"
#include "game/state/save_manager.h"
#include "state_fixture.h"

namespace {

// The content root for these tests. Its broken subfolder serves as a root of its own, with a stage
// the loader must refuse.
const std::string CONTENT = std::string(ESCAPE_TEST_FIXTURES) + "/game_state/content";

// Runs scene loads the way the frame loop does: the sceneLoad hook performs a pending load and
// counts it, so a test can tell which frame reloaded the stage. Direct LoadSceneNow calls bypass
// the hook and leave the count alone.
class StartupSceneTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The content root is process-wide and outlives the test, so the old one is kept for TearDown
    // to put back.
    previousRoot = engine::Assets::ContentRoot();
    engine::Assets::SetContentRoot(CONTENT);
    FadeManager::ResetState();
    loop.SetHooks({.sceneLoad = [this] {
      // The hook also runs on frames with nothing to load; returning here keeps the count to real
      // loads.
      if (!engine::SceneManager::HasPendingLoad()) return;
      auto outcome = engine::SceneManager::PerformPendingLoad();
      for (auto& p : outcome.problems) ADD_FAILURE() << p;
      ++loads;
    }});
  }
  void TearDown() override {
    // Scenes go first, while the content root and the base fixture's state are still in place; the
    // base is torn down last, mirroring SetUp.
    engine::SceneManager::UnloadAll();
    engine::Scene::SetActive(nullptr);
    engine::Assets::SetContentRoot(previousRoot);
    StateTest::TearDown();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop.Step(1.0 / 60);
  }

  std::string previousRoot;
  engine::FrameLoop loop;
  int loads = 0;
};

TEST_F(StartupSceneTest, TheManagersStartInDocumentOrderFromSceneData) {
  Flag saved;
  // Stored before the scene is loaded, because GameManager reads the flags as it is created. With
  // 1 and 2 set, the lowest unset flag below is 3.
  saved.enableFlag[1] = saved.enableFlag[2] = true;
  SaveData::SetClass("FlagData", saved);
  auto outcome = engine::SceneManager::LoadSceneNow(1);
  for (auto& p : outcome.problems) ADD_FAILURE() << p;
  ASSERT_NE(outcome.scene, nullptr);
  SaveManager* save = SaveManager::instance.Get();
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(GameManager::instance->items, (std::vector<Item::Name>{Item::Name::key, Item::Name::towel}));
  EXPECT_TRUE(save->GetEnableFlag(2)) << "GameManager loaded the saved flags when it was created";
  EXPECT_EQ(save->GetMinEnableFlag(), 3);
  ASSERT_EQ(save->newFlags.newflags.size(), 2u);
  EXPECT_EQ(save->newFlags.newflags[1].flagID, 2.5f);
  EXPECT_EQ(save->hintDialog->name, "HintDialog");
  ASSERT_NE(Obstruct::instance.Get(), nullptr);
  EXPECT_EQ(Obstruct::instance->obstructPanel->name, "ObstructPanel");

  Frames(1);
  EXPECT_EQ(GameManager::instance->language, Language::Name::KO) << "a fixed language stays";
  EXPECT_TRUE(FadeManager::isFadeIn);
}

TEST_F(StartupSceneTest, ASceneWithGameManagerBeforeSaveManagerIsRefused) {
  // Replaces the root chosen in SetUp; TearDown still restores the one from before the test.
  engine::Assets::SetContentRoot(CONTENT + "/broken");
  auto outcome = engine::SceneManager::LoadSceneNow(1);
  EXPECT_EQ(outcome.scene, nullptr);
  ASSERT_EQ(outcome.problems.size(), 1u);
  EXPECT_NE(outcome.problems[0].find("1_stage.json"), std::string::npos) << outcome.problems[0];
  EXPECT_NE(outcome.problems[0].find("SaveManager at Managers/SaveManager must come before GameManager at "
                                     "Managers/GameManager"),
            std::string::npos)
      << outcome.problems[0];
}

TEST_F(StartupSceneTest, RestartReloadsTheStageWithNoProgressAndTheSettingsKept) {
  ASSERT_NE(engine::SceneManager::LoadSceneNow(1).scene, nullptr);
  SaveManager* save = SaveManager::instance.Get();
  for (int id = 1; id <= 20; ++id) save->SetEnableFlag(id);
  auto item = std::make_shared<Item>();
  item->name = Item::Name::key;
  save->SaveItemData({item, item, item, item, item});
  SaveData::SetBool("SE", false);
  SaveData::SetBool("BGM", true);
  Frames(70);  // the start's fade-in is over

  GameManager::instance->Restart();
  // The reload comes one second after Restart: at 1/60 s a frame, 59 frames are too few and the
  // 60th performs it.
  Frames(59);
  EXPECT_EQ(loads, 0);
  Frames(1);
  ASSERT_EQ(loads, 1);
  SaveManager* fresh = SaveManager::instance.Get();
  ASSERT_NE(fresh, nullptr);
  // The old pointer belongs to the replaced scene, so from here on it is only compared and must
  // not be dereferenced.
  EXPECT_NE(fresh, save);
  EXPECT_EQ(fresh->GetMinEnableFlag(), 1);
  EXPECT_TRUE(fresh->LoadItemData().empty());
  EXPECT_TRUE(fresh->newFlags.newflags[1].enable) << "the authored new-flag list";
  EXPECT_FALSE(fresh->newFlags.newflags[0].enable);
  EXPECT_FALSE(SaveData::GetBool("SE", true));
  EXPECT_TRUE(SaveData::GetBool("BGM", false));

  Frames(1);
  EXPECT_TRUE(FadeManager::isFadeIn) << "the new scene fades in from the covered screen";
  // One frame after the load the cover is still fully opaque, so the new stage does not flash up
  // before its fade.
  EXPECT_EQ(FadeManager::alpha, 1);
}

}  // namespace
