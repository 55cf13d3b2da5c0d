// The order of lifecycle calls across load, activation, deactivation, clone and destroy, recorded
// by a probe component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/data/type_registry.h"

namespace engine {
namespace {

std::vector<std::string> journal;

class Probe : public Component {
 public:
  std::string label;
  template <class V>
  void Fields(V& v) {
    v("label", label);
  }

 protected:
  void Record(const char* what) { journal.push_back(label + "." + what); }
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
};
ESCAPE_REGISTER_COMPONENT(Probe);

Probe* AddProbe(GameObject* o, std::string label) {
  auto* p = o->AddComponent<Probe>();
  p->label = std::move(label);
  return p;
}

// Builds "a" with children "b" (inactive) and "c", offline, the way the loader does.
std::unique_ptr<GameObject> BuildTree() {
  auto a = std::make_unique<GameObject>("a");
  AddProbe(a.get(), "a");
  auto b = std::make_unique<GameObject>("b");
  b->SetActive(false);
  AddProbe(b.get(), "b");
  auto c = std::make_unique<GameObject>("c");
  AddProbe(c.get(), "c");
  a->AddChild(std::move(b));
  a->AddChild(std::move(c));
  return a;
}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  void Frame() {
    scene.Update();
    scene.FlushDestroyed();
  }
  Scene scene;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, LoadWakesActiveObjectsInDocumentOrderBeforeAnyStart) {
  std::vector<std::unique_ptr<GameObject>> trees;
  trees.push_back(BuildTree());
  auto d = std::make_unique<GameObject>("d");
  AddProbe(d.get(), "d");
  trees.push_back(std::move(d));
  scene.AdoptAll(std::move(trees));
  EXPECT_EQ(journal, (Calls{"a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable", "d.Awake", "d.OnEnable"}));
  journal.clear();
  Frame();
  EXPECT_EQ(journal, (Calls{"a.Start", "c.Start", "d.Start", "a.Update", "c.Update", "d.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndStartsNextFrame) {
  GameObject* a = scene.Adopt(BuildTree());
  Frame();
  journal.clear();
  GameObject* b = a->Find("b");
  b->SetActive(true);
  EXPECT_EQ(journal, (Calls{"b.Awake", "b.OnEnable"}));
  journal.clear();
  b->SetActive(false);
  b->SetActive(true);
  EXPECT_EQ(journal, (Calls{"b.OnDisable", "b.OnEnable"}));  // Awake is once only
  journal.clear();
  Frame();
  EXPECT_EQ(journal, (Calls{"b.Start", "a.Update", "b.Update", "c.Update"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheActiveSubtreeOnly) {
  GameObject* a = scene.Adopt(BuildTree());
  journal.clear();
  a->SetActive(false);
  EXPECT_EQ(journal, (Calls{"a.OnDisable", "c.OnDisable"}));
  EXPECT_FALSE(a->Find("c")->activeInHierarchy());
  EXPECT_TRUE(a->Find("c")->activeSelf());
  journal.clear();
  Frame();
  EXPECT_TRUE(journal.empty());  // nothing updates, nothing starts while hidden
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNull) {
  GameObject* a = scene.Adopt(BuildTree());
  Frame();
  journal.clear();
  GameObject* c = a->Find("c");
  Ref<GameObject> ref = c;
  Ref<Probe> probe = c->GetComponent<Probe>();
  scene.Destroy(c);
  EXPECT_EQ(journal, (Calls{"c.OnDisable"}));
  EXPECT_TRUE(ref);  // still there until the frame ends
  scene.Update();
  EXPECT_EQ(journal, (Calls{"c.OnDisable", "a.Update"}));
  scene.FlushDestroyed();
  EXPECT_EQ(journal.back(), "c.OnDestroy");
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probe);
  EXPECT_EQ(a->childCount(), 1u);
}

TEST_F(LifecycleTest, NeverShownObjectIsDestroyedWithoutHooks) {
  GameObject* a = scene.Adopt(BuildTree());
  journal.clear();
  scene.Destroy(a->Find("b"));
  scene.FlushDestroyed();
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, CloneRunsTheLifecycleOnTheCopies) {
  GameObject* a = scene.Adopt(BuildTree());
  Frame();
  journal.clear();
  GameObject* copy = scene.Clone(*a);
  EXPECT_EQ(copy->name, "a(Clone)");
  EXPECT_EQ(copy->Find("c")->name, "c");
  EXPECT_FALSE(copy->Find("b")->activeSelf());
  EXPECT_EQ(journal, (Calls{"a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable"}));
  journal.clear();
  Frame();
  EXPECT_EQ(journal, (Calls{"a.Start", "c.Start", "a.Update", "c.Update", "a.Update", "c.Update"}));
}

TEST_F(LifecycleTest, SceneTeardownDisablesThenDestroys) {
  {
    Scene local;
    local.Adopt(BuildTree());
    journal.clear();
  }
  EXPECT_EQ(journal, (Calls{"a.OnDisable", "c.OnDisable", "a.OnDestroy", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentEnabledFlagGatesEnableAndUpdate) {
  GameObject* a = scene.Adopt(BuildTree());
  Frame();
  journal.clear();
  Probe* p = a->GetComponent<Probe>();
  p->SetEnabled(false);
  Frame();
  p->SetEnabled(true);
  EXPECT_EQ(journal, (Calls{"a.OnDisable", "c.Update", "a.OnEnable"}));
}

}  // namespace
}  // namespace engine
