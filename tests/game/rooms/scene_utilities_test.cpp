/*
 * Checks three small scene helpers on scenes built by hand: the flattened list of descendants, the
 * slash-joined path of an object, and the panel switch with its shared instance. Each test owns
 * its scene and loads no content; only the panel test touches process-wide state, which it resets
 * at both ends.
 */
#include <gtest/gtest.h>

#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "game/rooms/obstruct.h"
#include "game/shared/extension_get_full_path.h"
#include "game/shared/get_all_children.h"

namespace {

TEST(GetAllChildren, EveryDescendantParentsFirstInSiblingOrderShownOrHidden) {
  engine::Scene scene;
  engine::GameObject* root = scene.CreateObject("Root");
  engine::GameObject* a = scene.CreateObject("A", root);
  // A1 is inactive, so its place in the result shows that hidden objects are listed too; the root
  // itself is not.
  scene.CreateObject("A1", a)->SetActive(false);
  scene.CreateObject("A2", a);
  scene.CreateObject("B", root);
  std::vector<std::string> names;
  for (engine::GameObject* o : GetAllChildren::GetAll(root)) names.push_back(o->name);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "A2", "B"}));
  EXPECT_TRUE(GetAllChildren::GetAll(scene.Find("Root/B")).empty());
}

TEST(ExtensionGetFullPath, NamesFromTheRootJoinedBySlashes) {
  engine::Scene scene;
  engine::GameObject* b = scene.CreateObject("B", scene.CreateObject("A", scene.CreateObject("R")));
  EXPECT_EQ(ExtensionGetFullPath::GetFullPath(b), "R/A/B");
  EXPECT_EQ(ExtensionGetFullPath::GetFullPath(b->transform), "R/A/B");
  EXPECT_EQ(ExtensionGetFullPath::GetFullPath(scene.Find("R")), "R");
}

TEST(Obstruct, ThePanelIsASwitchAndTheFirstOneIsTheInstance) {
  // Drops an instance claimed by an earlier test, so that the first Obstruct created below is the
  // one that takes the slot.
  engine::ResetProcess();
  engine::Scene scene;
  engine::GameObject* panel = scene.CreateObject("ObstructPanel");
  panel->SetActive(false);
  auto* obstruct = scene.CreateObject("Obstruct")->AddComponent<Obstruct>();
  obstruct->obstructPanel = panel;
  auto* second = scene.CreateObject("Other")->AddComponent<Obstruct>();
  EXPECT_EQ(Obstruct::instance.Get(), obstruct);
  EXPECT_NE(Obstruct::instance.Get(), second);

  obstruct->OnPanel(true);
  obstruct->OnPanel(true);
  EXPECT_TRUE(panel->activeSelf());
  obstruct->OnPanel(false);
  EXPECT_FALSE(panel->activeSelf()) << "not a counter: the last call wins";
  engine::ResetProcess();
}

}  // namespace
