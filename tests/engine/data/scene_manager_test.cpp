/*
 * Checks the way from content files to live objects: a catalog numbers the scene files,
 * SceneManager loads one by its number, and Resources fetches texts and prefabs by name. A load is
 * judged by the shared Log(), where the test components write their lifecycle calls, and by the
 * exact problem strings that come back. The log and the active scene outlive a single call, so
 * tests clear the log after their setup when only later calls matter.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/data/resources.h"
#include "engine/data/scene_catalog.h"
#include "engine/data/scene_loader.h"
#include "engine/data/scene_manager.h"
#include "tests/engine/data/data_test_support.h"

namespace engine::datatest {
namespace {

using Scenes = DataTest;

// The number comes from the start of the file name, as in 1_stage.json. A number past the last
// scene gives a result that tests false.
TEST_F(Scenes, CatalogNumbersTheSceneFiles) {
  std::vector<std::string> problems;
  SceneCatalog catalog = SceneCatalog::Scan(problems);
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(catalog.count(), 3u);  // readme.txt is not a scene
  EXPECT_EQ(catalog.PathOf(0), "scenes/0_title.json");
  EXPECT_EQ(catalog.PathOf(1), "scenes/1_stage.json");
  EXPECT_EQ(catalog.PathOf(2), "scenes/2_clear.json");
  EXPECT_FALSE(catalog.PathOf(3));
}

TEST_F(Scenes, SceneLoadWakesEverythingInDocumentOrderBeforeAnyStart) {
  auto outcome = SceneManager::LoadSceneNow(1);
  ASSERT_TRUE(outcome.scene) << (outcome.problems.empty() ? "" : outcome.problems[0]);
  EXPECT_EQ(SceneManager::GetActiveScene(), outcome.scene);
  EXPECT_EQ(Scene::Active(), outcome.scene);
  EXPECT_EQ(outcome.scene->name(), "Stage");
  EXPECT_EQ(outcome.scene->buildIndex(), 1);
  // Start is held back until the first Update, so each Awake and OnEnable is already logged when
  // the first Start arrives.
  outcome.scene->Update();
  std::vector<std::string> expected = {
      "Awake S1", "OnEnable S1", "Awake S1/S2", "OnEnable S1/S2", "Awake S3", "OnEnable S3",
      "Awake S3", "OnEnable S3", "Start S1",    "Start S1/S2",    "Start S3", "Start S3",
  };
  EXPECT_EQ(Log(), expected) << "an object loaded inactive does not wake";

  // From here only the activation shows: Awake and OnEnable run inside SetActive, while Start is
  // absent because no Update follows.
  Log().clear();
  outcome.scene->Find("S1/Hidden")->SetActive(true);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Awake S1/Hidden", "OnEnable S1/Hidden"}));
}

TEST_F(Scenes, RequestedLoadWaitsForTheFrameAndDestroysTheOldSceneFirst) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(0).scene);
  Scene* title = SceneManager::GetActiveScene();
  EXPECT_FALSE(SceneManager::HasPendingLoad());

  SceneManager::LoadScene(2);
  SceneManager::LoadScene(1);  // the later request wins
  EXPECT_TRUE(SceneManager::HasPendingLoad());
  EXPECT_EQ(SceneManager::PendingBuildIndex(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene(), title) << "nothing changes until the frame performs the load";

  Log().clear();
  auto outcome = SceneManager::PerformPendingLoad();
  ASSERT_TRUE(outcome.scene);
  EXPECT_FALSE(SceneManager::HasPendingLoad());
  // Compared by name, since title belongs to the scene that was just replaced.
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Stage");
  // Guards the three indexed reads below.
  ASSERT_GE(Log().size(), 3u);
  EXPECT_EQ(Log()[0], "OnDisable T1");
  EXPECT_EQ(Log()[1], "OnDestroy T1");
  EXPECT_EQ(Log()[2], "Awake S1");

  EXPECT_FALSE(SceneManager::PerformPendingLoad().scene) << "nothing pending, nothing loaded";
}

TEST_F(Scenes, RefusedSceneKeepsTheCurrentOneAndReportsEveryProblem) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(0).scene);
  Scene* title = SceneManager::GetActiveScene();
  // Drops what loading the title scene logged, so an entry after this point would mean the refused
  // load touched it.
  Log().clear();

  SceneManager::LoadScene(2);
  auto outcome = SceneManager::PerformPendingLoad();
  EXPECT_FALSE(outcome.scene);
  // The message narrows from file to object, component and field. TestProbe declares no Fields, so
  // any field given to it is unknown.
  EXPECT_EQ(outcome.problems, std::vector<std::string>{FileName("scenes/2_clear.json") +
                                                       ": C1 #TestProbe: unknown field \"colour\" (TestProbe has no "
                                                       "fields)"});
  EXPECT_EQ(SceneManager::GetActiveScene(), title);
  EXPECT_TRUE(Log().empty()) << "the current scene was not disturbed";

  // No file has this number, so the message names the folder instead of a file.
  outcome = SceneManager::LoadSceneNow(9);
  EXPECT_EQ(outcome.problems,
            std::vector<std::string>{FileName("scenes") + ": no scene number 9 (scene files are named N_name.json)"});
  EXPECT_EQ(SceneManager::GetActiveScene(), title);
}

TEST_F(Scenes, ResourcesLoadTextsByName) {
  // One list serves all the calls: successful loads add nothing, and the two refused ones append a
  // problem each, in call order.
  std::vector<std::string> problems;
  EXPECT_EQ(Resources::LoadText("hint", problems), "{ \"hints\": [ \"Look under the mat.\" ] }\n");
  EXPECT_EQ(Resources::LoadText("note", problems), "plain text\n");
  EXPECT_TRUE(problems.empty());
  EXPECT_FALSE(Resources::LoadText("missing", problems));
  EXPECT_FALSE(Resources::LoadText("../scenes/0_title", problems));
  EXPECT_EQ(problems, (std::vector<std::string>{
                          FileName("resources/missing") + ".json: no text resource \"missing\" (.json or .txt)",
                          FileName("resources") +
                              ": resource name \"../scenes/0_title\": path \"../scenes/0_title\" leaves the content "
                              "folder",
                      }));
}

TEST_F(Scenes, ResourcePrefabJoinsARunningScene) {
  Scene scene;
  GameObject* world = scene.CreateObject("World");
  // The switch must exist before the prefab is loaded, because the lamp's partner already resolves
  // to it before Adopt.
  auto* worldSwitch = world->AddComponent<TestSwitch>();

  std::vector<std::string> problems;
  std::unique_ptr<GameObject> tree = Resources::LoadPrefab("DebugText", problems, &scene);
  ASSERT_TRUE(tree) << (problems.empty() ? "" : problems[0]);
  EXPECT_TRUE(Log().empty()) << "a loaded prefab sleeps until it is placed";
  EXPECT_EQ(tree->transform.pivot, (Vec2{0, 1}));
  auto* lamp = tree->GetComponent<TestLamp>();
  EXPECT_EQ(lamp->target.Get(), tree->Find("Label"));
  EXPECT_EQ(lamp->partner.Get(), worldSwitch) << "absolute paths reach the scene it joins";

  // Adopt takes over the tree from the unique_ptr and hangs it under World; only now do its probes
  // wake.
  GameObject* placed = scene.Adopt(std::move(tree), world);
  EXPECT_EQ(placed->Path(), "World/DebugText");
  EXPECT_EQ(Log(), (std::vector<std::string>{"Awake World/DebugText", "OnEnable World/DebugText"}));

  // A path that starts with "./" is looked up inside the prefab. One unresolved reference is
  // enough to refuse the whole tree.
  EXPECT_FALSE(Resources::LoadPrefab("Broken", problems));
  EXPECT_EQ(problems, std::vector<std::string>{FileName("resources/Broken.json") +
                                               ": Broken #TestLamp field \"target\": no object at \"./Nowhere\""});
}

}  // namespace
}  // namespace engine::datatest
