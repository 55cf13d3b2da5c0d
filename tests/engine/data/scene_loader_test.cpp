/*
 * Loads fixture scenes and follows their data through the rest of its life: fields and references,
 * events, prefab instances, clones, and the way back to JSON. LoadFixture turns load problems into
 * test failures and hands the scene to the caller, which looks objects up by path and compares
 * them with the references the loader bound. Most tests read the same good.json, so a change to
 * that fixture touches several of them. The log and the asset cache are shared between tests;
 * DataTest clears both before each one.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/data/scene_loader.h"
#include "engine/data/scene_writer.h"
#include "tests/engine/data/data_test_support.h"

namespace engine::datatest {
namespace {

using Loader = DataTest;

// Loads a fixture into a scene, failing the test with every problem when it is refused.
std::unique_ptr<Scene> LoadFixture(const std::string& contentPath) {
  // A refused fixture fails the test here but does not stop it, so callers check the returned
  // scene before using it where a null would crash. The 7 is the build index that the first test
  // expects back.
  std::vector<std::string> problems;
  auto scene = SceneLoader::LoadScene(contentPath, 7, problems);
  for (auto& p : problems) ADD_FAILURE() << p;
  return scene;
}

// References are compared with objects found by path, which shows that they point to the live
// objects of this scene.
TEST_F(Loader, GoodSceneLoadsEveryFieldAndPlacement) {
  auto scene = LoadFixture("cases/good.json");
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->name(), "Good");
  EXPECT_EQ(scene->buildIndex(), 7);
  ASSERT_EQ(scene->roots().size(), 2u);

  GameObject* board = scene->Find("Canvas/Board");
  ASSERT_TRUE(board);
  EXPECT_EQ(board->tag, "Board");
  const RectTransform& t = board->transform;
  EXPECT_EQ(t.anchoredPosition, (Vec2{10, -20}));
  EXPECT_EQ(t.sizeDelta, (Vec2{400, 300}));
  EXPECT_EQ(t.anchorMin, (Vec2{0, 0}));
  EXPECT_EQ(t.anchorMax, (Vec2{1, 1}));
  EXPECT_EQ(t.pivot, (Vec2{0, 1}));
  EXPECT_EQ(t.localEulerAngles.z, 15);
  EXPECT_EQ(t.localScale, (Vec3{2, 3, 1})) << "a two-number scale keeps z = 1";
  EXPECT_EQ(t.localZ, 4);

  auto* lamp = board->GetComponent<TestLamp>();
  ASSERT_TRUE(lamp);
  EXPECT_EQ(lamp->count, 7);
  EXPECT_EQ(lamp->level, 0.5f);
  EXPECT_EQ(lamp->label, "Hello");
  EXPECT_TRUE(lamp->lit);
  EXPECT_EQ(lamp->mode, TestLamp::Mode::Bright);
  EXPECT_EQ(lamp->offset, (Vec2{1, 2}));
  EXPECT_EQ(lamp->spot, (Vec3{1, 2, 3}));
  EXPECT_EQ(lamp->tint, (Color{0.5f, 0.25f, 1, 0.75f}));

  GameObject* bulb = scene->Find("Canvas/Board/Bulb");
  GameObject* panel = scene->Find("Canvas/Panel");
  GameObject* outside = scene->Find("Outside");
  // The target is an object and the partner a component, so the partner must equal the very switch
  // on Panel and not Panel itself.
  EXPECT_EQ(lamp->target.Get(), bulb);
  EXPECT_EQ(lamp->partner.Get(), panel->GetComponent<TestSwitch>());
  ASSERT_EQ(lamp->group.size(), 3u);
  EXPECT_EQ(lamp->group[0].Get(), board);
  EXPECT_EQ(lamp->group[1].Get(), scene->Find("Canvas"));
  EXPECT_EQ(lamp->group[2].Get(), panel);
  ASSERT_EQ(lamp->wires.size(), 2u);
  EXPECT_EQ(lamp->wires[0].to.Get(), bulb);
  EXPECT_EQ(lamp->wires[0].weight, 2);
  EXPECT_EQ(lamp->wires[1].to.Get(), outside);
  ASSERT_TRUE(lamp->note);
  EXPECT_EQ(lamp->note->text, "a note\n");

  // A path without "#Type" takes the first component of the reference's type.
  EXPECT_EQ(outside->GetComponent<TestLamp>()->partner.Get(), panel->GetComponent<TestSwitch>());
  // One file named twice is one asset.
  EXPECT_EQ(outside->GetComponent<TestLamp>()->note, lamp->note);

  // Three separate states: the switch's own "on" field is true although the component is disabled
  // and its object is inactive.
  auto* sw = panel->GetComponent<TestSwitch>();
  EXPECT_TRUE(sw->on);
  EXPECT_FALSE(sw->enabled());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(bulb->activeInHierarchy());
}

TEST_F(Loader, AssetsAreSharedAcrossLoadsWhileAlive) {
  // The counter is static and keeps growing across tests, so the test measures the difference.
  // Both scenes stay alive to the end; the second load finds the note still in use, and the
  // counter rises by 1 instead of 2.
  int before = TestText::loads;
  auto first = LoadFixture("cases/good.json");
  auto second = LoadFixture("cases/good.json");
  EXPECT_EQ(TestText::loads, before + 1);
  EXPECT_EQ(first->Find("Outside")->GetComponent<TestLamp>()->note,
            second->Find("Canvas/Board")->GetComponent<TestLamp>()->note);
}

TEST_F(Loader, EventRunsEveryBoundCallInOrder) {
  auto scene = LoadFixture("cases/good.json");
  ASSERT_TRUE(scene);
  auto* lamp = scene->Find("Canvas/Board")->GetComponent<TestLamp>();
  GameObject* bulb = scene->Find("Canvas/Board/Bulb");
  // The indexes below and the expected log rely on nine calls, and each of them leaves one entry.
  ASSERT_EQ(lamp->onUse.calls.size(), 9u);
  EXPECT_EQ(lamp->onUse.calls[1].targetPath, ".#TestLamp");
  EXPECT_EQ(lamp->onUse.calls[1].methodName, "SetCount");
  // Loading may have logged too; without this the exact comparison would include those entries.
  Log().clear();
  lamp->onUse.Invoke();
  std::vector<std::string> expected = {
      "Board.Ping",
      "Board.SetCount 42",
      "Board.SetLevel 1.500000",
      "Board.SetLabel bye",
      "Board.SetLit false",
      "Board.Show Canvas/Board/Bulb",
      "Board.Pair Canvas/Panel",
      "Panel.Toggle",
      "OnDisable Canvas/Board/Bulb",  // SetActive(false) on the object itself
  };
  EXPECT_EQ(Log(), expected);
  EXPECT_FALSE(bulb->activeSelf());
  // The fixture loads this switch with "on" true, so a single Toggle leaves it false.
  EXPECT_FALSE(scene->Find("Canvas/Panel")->GetComponent<TestSwitch>()->on);
}

// Hall holds two instances of one door prefab. The first overrides and extends it; the second
// shows that none of this leaked into the prefab.
TEST_F(Loader, PrefabInstancesTakeOverridesAndAppendComponentsAndChildren) {
  auto scene = LoadFixture("cases/prefabs.json");
  ASSERT_TRUE(scene);
  GameObject* hall = scene->Find("Hall");
  ASSERT_EQ(hall->childCount(), 2u);

  GameObject* front = hall->GetChild(0);
  EXPECT_EQ(front->name, "FrontDoor");
  EXPECT_FALSE(front->activeSelf());
  EXPECT_EQ(front->transform.anchoredPosition, (Vec2{50, 60}));
  EXPECT_EQ(front->transform.sizeDelta, (Vec2{3, 4})) << "keys the instance leaves out keep the prefab's values";
  // The prefab's lamp plus the switch the instance adds; the plain door below has the lamp alone.
  ASSERT_EQ(front->components().size(), 2u);
  EXPECT_TRUE(front->GetComponent<TestSwitch>()->on);
  // The prefab's own children come first and the appended one last, which the indexes below depend
  // on.
  ASSERT_EQ(front->childCount(), 3u);
  EXPECT_EQ(front->GetChild(0)->name, "Picture");
  EXPECT_EQ(front->GetChild(1)->name, "Knob");  // a prefab inside the prefab
  EXPECT_EQ(front->GetChild(2)->name, "Extra");

  // References inside each instance point into that instance.
  auto* lamp = front->GetComponent<TestLamp>();
  EXPECT_EQ(lamp->target.Get(), front->GetChild(0));
  EXPECT_EQ(lamp->onUse.calls[0].targetObject.Get(), front->GetChild(0));
  EXPECT_EQ(front->GetChild(1)->GetComponent<TestLamp>()->target.Get(), front);
  // Extra belongs to the instance, not to the prefab, yet its reference reaches the Picture that
  // the prefab brought in.
  EXPECT_EQ(front->GetChild(2)->GetComponent<TestLamp>()->target.Get(), front->GetChild(0));

  GameObject* plain = hall->GetChild(1);
  EXPECT_EQ(plain->name, "Door");
  EXPECT_TRUE(plain->activeSelf());
  EXPECT_EQ(plain->transform.anchoredPosition, (Vec2{1, 2}));
  EXPECT_EQ(plain->components().size(), 1u);
  EXPECT_EQ(plain->GetComponent<TestLamp>()->target.Get(), plain->GetChild(0));
  EXPECT_EQ(plain->GetChild(1)->GetComponent<TestLamp>()->label, "knob");
}

// Target, first wire and first group entry lie inside the cloned board and must move to the copy.
// Partner and second wire lie outside and stay as they were.
TEST_F(Loader, CloneOfALoadedSubtreeRemapsInsideReferencesAndKeepsOutsideOnes) {
  auto scene = LoadFixture("cases/good.json");
  ASSERT_TRUE(scene);
  GameObject* board = scene->Find("Canvas/Board");
  GameObject* copy = scene->Clone(*board, scene->Find("Canvas"));
  EXPECT_EQ(copy->name, "Board(Clone)");
  auto* lamp = copy->GetComponent<TestLamp>();
  GameObject* copyBulb = copy->Find("Bulb");
  ASSERT_TRUE(copyBulb);
  EXPECT_EQ(lamp->target.Get(), copyBulb);
  EXPECT_EQ(lamp->wires[0].to.Get(), copyBulb);
  EXPECT_EQ(lamp->wires[1].to.Get(), scene->Find("Outside"));
  EXPECT_EQ(lamp->partner.Get(), scene->Find("Canvas/Panel")->GetComponent<TestSwitch>());
  EXPECT_EQ(lamp->group[0].Get(), copy);
  EXPECT_EQ(lamp->note, board->GetComponent<TestLamp>()->note);

  Log().clear();
  // The bound calls need the same remapping as the fields. Entry 5 is the sixth call, Show, whose
  // argument must be the copy's bulb.
  lamp->onUse.Invoke();
  EXPECT_EQ(Log()[0], "Board(Clone).Ping");
  EXPECT_EQ(Log()[5], "Board(Clone).Show Canvas/Board(Clone)/Bulb");
  EXPECT_FALSE(copyBulb->activeSelf());
  EXPECT_TRUE(board->Find("Bulb")->activeSelf()) << "the original's bulb is not the copy's";
}

TEST_F(Loader, DumpOfALoadedSceneLoadsAgainToTheSameDump) {
  auto scene = LoadFixture("cases/good.json");
  ASSERT_TRUE(scene);
  // References are written as full paths from the root, with "#Type" added for a component, so
  // they do not depend on the object that holds them.
  OrderedJson board = SceneWriter::DumpObject(*scene->Find("Canvas/Board"));
  EXPECT_EQ(board["name"], "Board");
  EXPECT_EQ(board["tag"], "Board");
  EXPECT_EQ(board["rect"]["rotation"], 15);
  const OrderedJson& lamp = board["components"][0];
  EXPECT_EQ(lamp.begin().key(), "type");
  EXPECT_EQ(lamp["type"], "TestLamp");
  EXPECT_EQ(lamp["mode"], "Bright");
  EXPECT_EQ(lamp["target"], "Canvas/Board/Bulb");
  EXPECT_EQ(lamp["partner"], "Canvas/Panel#TestSwitch");
  EXPECT_EQ(lamp["note"], "art/note.txt");
  // Index 6 is the Pair call, the seventh in the list; its argument is a component.
  EXPECT_EQ(lamp["onUse"][6]["arg"], "Canvas/Panel#TestSwitch");
  EXPECT_EQ(board["children"][0]["name"], "Bulb");

  std::string text = SceneWriter::WriteScene(*scene);
  SceneLoadResult again = SceneLoader::LoadSceneText(text, "dump.json");
  for (auto& p : again.problems) ADD_FAILURE() << p;
  // Takes the fixture's name, so that a differing scene name cannot make the two dumps differ.
  Scene copy("Good");
  copy.AdoptAll(std::move(again.roots));
  // The second dump is compared with the first and not with the fixture, since the writer chooses
  // its own form for things such as paths.
  EXPECT_EQ(SceneWriter::WriteScene(copy), text);
}

TEST_F(Loader, WriterNamesDestroyedTargets) {
  auto scene = LoadFixture("cases/good.json");
  ASSERT_TRUE(scene);
  scene->Destroy(scene->Find("Canvas/Board/Bulb"));
  // Finishes the removal before the dump, while the lamp still holds its reference to the bulb.
  scene->FlushDestroyed();
  OrderedJson board = SceneWriter::DumpObject(*scene->Find("Canvas/Board"));
  EXPECT_EQ(board["components"][0]["target"], "(destroyed)");
}

}  // namespace
}  // namespace engine::datatest
