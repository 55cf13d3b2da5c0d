/*
 * Takes the game manager and the save manager through startup, debug start, language choice and
 * restart, and reads the outcome from the save store, the fade state and the log. LoadScene builds
 * both managers outside the scene and hands them over together, save manager first, so authored
 * settings are in place when they wake. Much of the state is static and outlives a scene, so the
 * fixture resets the fade and the active scene, while ResetProcess and Relaunch stand in for a new
 * run of the game.
 */
#include <gtest/gtest.h>

#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/platform/device.h"
#include "game/ads/main_thread_event_executor.h"
#include "game/rooms/fade_manager.h"
#include "game/shared/scene_numbers.h"
#include "game/state/game_manager.h"
#include "game/state/save_manager.h"
#include "game/state/startup_order.h"
#include "state_fixture.h"

namespace {

class GameManagerTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    FadeManager::ResetState();
    engine::Scene::SetActive(&scene);
  }
  void TearDown() override {
    // The active scene is registered by address, so it is cleared before the fixture and its scene
    // member are destroyed.
    engine::Scene::SetActive(nullptr);
    engine::Device::ClearLanguageOverride();
    StateTest::TearDown();
  }

  // The game scene's two managers in document order, loaded together; `setup` authors the
  // GameManager before anything wakes.
  GameManager* LoadScene(const std::function<void(GameManager&)>& setup = {}) {
    // A component added to an object already in the scene wakes at once, too early for setup to
    // matter. Building the objects detached delays waking until AdoptAll.
    auto saveObject = std::make_unique<engine::GameObject>("SaveManager");
    save = saveObject->AddComponent<SaveManager>();
    auto gameObject = std::make_unique<engine::GameObject>("GameManager");
    auto* game = gameObject->AddComponent<GameManager>();
    if (setup) setup(*game);
    std::vector<std::unique_ptr<engine::GameObject>> trees;
    // The save manager has to come first: the GameManager looks for its instance on waking and
    // logs an error when none has claimed it.
    trees.push_back(std::move(saveObject));
    trees.push_back(std::move(gameObject));
    scene.AdoptAll(std::move(trees));
    return game;
  }

  engine::Scene scene;
  // Set by LoadScene and owned by the scene; it stays null in tests that build their own objects.
  SaveManager* save = nullptr;
};

TEST_F(GameManagerTest, CreationLoadsTheSavedFlagsAndStartsTheMainThreadQueue) {
  Flag saved;
  saved.enableFlag[4] = true;
  // This changes only the store in memory, so the last check can tell whether loading writes a
  // file.
  SaveData::SetClass("FlagData", saved);
  GameManager* game = LoadScene();
  EXPECT_EQ(GameManager::instance.Get(), game);
  EXPECT_TRUE(save->GetEnableFlag(4));
  EXPECT_EQ(engine::Log::Lines(), std::vector<std::string>{"データロード"});
  ASSERT_TRUE(MainThreadEventExecutor::instance);
  EXPECT_EQ(MainThreadEventExecutor::instance->gameObject()->name, "MainThreadEventExecutor");
  EXPECT_FALSE(SaveFileExists()) << "loading writes nothing";
}

TEST_F(GameManagerTest, DebugStartWipesSetsFlagsInOneWriteThenLoadsThem) {
  SaveData::SetString("Rotate_1", "123");
  LoadScene([](GameManager& g) {
    g.debug = true;
    g.maxEnableFlagID = 3;
  });
  for (int id : {1, 2, 3}) EXPECT_TRUE(save->GetEnableFlag(id)) << id;
  EXPECT_FALSE(save->GetEnableFlag(4));
  // The result is the lowest flag not yet set, counted from 1: with 1 to 3 set it is 4, with none
  // set it is 1.
  EXPECT_EQ(save->GetMinEnableFlag(), 4);
  EXPECT_EQ(SaveData::Savedatabase().WriteCount(), 1u) << "the debug start is one write, not one per flag";
  EXPECT_FALSE(SaveData::ContainsKey("Rotate_1"));
  EXPECT_EQ(engine::Log::Lines(), (std::vector<std::string>{"データクリア", "データセット", "データロード"}));
}

TEST_F(GameManagerTest, DebugStartWithNoFlagsWipesOnlyInMemory) {
  Flag saved;
  saved.enableFlag[5] = true;
  SaveData::SetClass("FlagData", saved);
  ASSERT_TRUE(SaveData::Save());
  const std::string before = ReadBytes(SavePath());
  // Dropping the memory makes the debug start meet flag 5 as saved progress on disk, as a new run
  // would.
  Relaunch();

  LoadScene([](GameManager& g) { g.debug = true; });
  EXPECT_FALSE(save->GetEnableFlag(5));
  EXPECT_EQ(save->GetMinEnableFlag(), 1);
  EXPECT_EQ(ReadBytes(SavePath()), before) << "the old file stays until the next save";
}

TEST_F(GameManagerTest, FlagsBeyondTheTableAreNotSetAtADebugStart) {
  LoadScene([](GameManager& g) {
    g.debug = true;
    g.maxEnableFlagID = 80;
  });
  // The table has indices 0 to 59, so flags 1 to 59 get set and the lowest unset flag becomes 60,
  // one past the end. The log names the requested 80 once, not each id from 60 up.
  EXPECT_EQ(save->flag.enableFlag.size(), 60u);
  EXPECT_EQ(save->GetMinEnableFlag(), 60);
  EXPECT_EQ(LogLinesContaining("SetEnableFlags: flag 80 is beyond the table"), 1u);
}

TEST_F(GameManagerTest, ASecondGameManagerDoesNotBecomeTheInstance) {
  GameManager* first = LoadScene();
  // This one wakes on being added, while the first already holds the instance; the first claim
  // wins.
  auto* second = scene.CreateObject("Second")->AddComponent<GameManager>();
  EXPECT_EQ(GameManager::instance.Get(), first);
  EXPECT_NE(GameManager::instance.Get(), second);
}

TEST_F(GameManagerTest, LanguageFollowsTheDeviceOnlyWhenAuthoredAsSystem) {
  using L = Language::Name;
  using D = engine::SystemLanguage;
  struct Case {
    L authored;
    D device;
    L expected;
  };
  // Only SYSTEM consults the device. Chinese without a named script falls to EN, as do languages
  // with no entry of their own, and the last two rows show an authored language winning over the
  // device.
  const Case cases[] = {
      {L::SYSTEM, D::Japanese, L::JP},
      {L::SYSTEM, D::Korean, L::KO},
      {L::SYSTEM, D::ChineseSimplified, L::CN},
      {L::SYSTEM, D::ChineseTraditional, L::TW},
      {L::SYSTEM, D::Chinese, L::EN},
      {L::SYSTEM, D::English, L::EN},
      {L::SYSTEM, D::Other, L::EN},
      {L::KO, D::Japanese, L::KO},
      {L::TW, D::English, L::TW},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameManager::ResolveLanguage(c.authored, c.device), c.expected) << static_cast<int>(c.device);
}

TEST_F(GameManagerTest, FirstFrameResolvesTheLanguageFromTheDeviceAndFadesIn) {
  struct Case {
    const char* tag;
    Language::Name expected;
  };
  for (const Case& c : {Case{"zh-Hant", Language::Name::TW}, Case{"zh", Language::Name::EN},
                        Case{"fr_FR", Language::Name::EN}, Case{"ja_JP.UTF-8", Language::Name::JP}}) {
    std::string error;
    ASSERT_TRUE(engine::Device::SetLanguageOverride(c.tag, error)) << error;
    // Static state left by the previous pass, such as a running fade in, could satisfy the checks
    // below by itself. The language override is set before this reset and has to survive it.
    engine::ResetProcess();
    engine::Scene fresh;
    engine::Scene::SetActive(&fresh);
    auto saveObject = std::make_unique<engine::GameObject>("SaveManager");
    saveObject->AddComponent<SaveManager>();
    fresh.Adopt(std::move(saveObject));
    auto* game = fresh.CreateObject("GameManager")->AddComponent<GameManager>();
    // Waking leaves the authored value alone; the device is consulted in the first Update, which
    // also starts the fade in.
    EXPECT_EQ(game->language, Language::Name::SYSTEM);
    fresh.Update();
    EXPECT_EQ(game->language, c.expected) << c.tag;
    EXPECT_TRUE(FadeManager::isFadeIn);
    EXPECT_EQ(FadeManager::fadeTime, 1.0f);
    // The local scene dies at the end of this pass, so the active scene must stop pointing at it
    // first.
    engine::Scene::SetActive(&scene);
  }
}

TEST_F(GameManagerTest, RestartWipesTheFileKeepsTheSettingsAndFadesToTheGameScene) {
  GameManager* game = LoadScene();
  for (int id = 1; id <= 20; ++id) save->SetEnableFlag(id);
  // Boolean settings go to the preference store, not the save file, which is why they outlast the
  // wipe below.
  SaveData::SetBool("SE", false);
  SaveData::SetBool("BGM", true);

  game->Restart();
  // Restart saves the emptied store at once, unlike a debug start without flags, which leaves the
  // old file in place.
  EXPECT_EQ(ReadBytes(SavePath()), "\xEF\xBB\xBF{\"keys\":[],\"values\":[]}");
  EXPECT_TRUE(FadeManager::isFadeOut);
  EXPECT_EQ(FadeManager::nextScene, SceneNumber::STAGE);
  EXPECT_EQ(FadeManager::fadeTime, 1.0f);
  Relaunch();
  EXPECT_FALSE(SaveData::GetBool("SE", true));
  EXPECT_TRUE(SaveData::GetBool("BGM", false));
  EXPECT_FALSE(SaveData::ContainsKey("FlagData"));
}

TEST_F(GameManagerTest, AMissingSaveManagerIsReportedNotACrash) {
  auto* game = scene.CreateObject("Lonely")->AddComponent<GameManager>();
  EXPECT_EQ(GameManager::instance.Get(), game);
  EXPECT_EQ(LogLinesContaining("GameManager Lonely: no SaveManager has claimed its instance"), 1u);
}

TEST_F(GameManagerTest, StartupOrderCheckNamesTheObjectsOutOfOrder) {
  {
    engine::Scene good;
    good.CreateObject("Managers")->AddComponent<SaveManager>();
    good.CreateObject("Game")->AddComponent<GameManager>();
    EXPECT_TRUE(StartupOrder::Check(good).empty());
  }
  {
    engine::Scene swapped;
    engine::GameObject* root = swapped.CreateObject("Root");
    // The two are siblings in the wrong order, and the report must give the full path of both so
    // that they can be found in the scene.
    swapped.CreateObject("Game", root)->AddComponent<GameManager>();
    swapped.CreateObject("Save", root)->AddComponent<SaveManager>();
    auto problems = StartupOrder::Check(swapped);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("SaveManager at Root/Save must come before GameManager at Root/Game"), std::string::npos)
        << problems[0];
  }
  {
    engine::Scene missing;
    missing.CreateObject("Game")->AddComponent<GameManager>();
    ASSERT_EQ(StartupOrder::Check(missing).size(), 1u);
  }
  {
    engine::Scene hidden;
    engine::GameObject* off = hidden.CreateObject("Off");
    // Order alone would pass here, since the SaveManager comes first, but it sits under an
    // inactive parent and so counts as a problem.
    off->SetActive(false);
    hidden.CreateObject("Save", off)->AddComponent<SaveManager>();
    hidden.CreateObject("Game")->AddComponent<GameManager>();
    auto problems = StartupOrder::Check(hidden);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("inactive"), std::string::npos);
  }
}

}  // namespace

namespace {

TEST_F(GameManagerTest, ARelaunchForgetsTheStoreTheFadeAndTheQueue) {
  GameManager* game = LoadScene();
  SaveData::SetString("unsaved", "1");
  game->Restart();
  MainThreadEventExecutor::Execute([] { ADD_FAILURE() << "an action of the old process ran"; });

  engine::ResetProcess();
  // Asked before the key lookup, which needs the store and so may create it.
  EXPECT_FALSE(SaveData::IsCreated());
  EXPECT_FALSE(SaveData::ContainsKey("unsaved"));
  EXPECT_FALSE(FadeManager::isFadeOut);
  EXPECT_EQ(FadeManager::alpha, 0);
  EXPECT_EQ(MainThreadEventExecutor::PendingCount(), 0u);
  EXPECT_FALSE(MainThreadEventExecutor::instance);
  // The queued action fails the test if it runs, so this call proves that the reset emptied the
  // queue.
  MainThreadEventExecutor::RunQueued();
}

}  // namespace
