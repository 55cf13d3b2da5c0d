// The order of lifecycle calls across load, activation, deactivation, clone and destroy, recorded
// by a probe component.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/data/type_registry.h"

namespace engine {
namespace {

// Shared by the whole file, because the scene calls the hooks and they have no way to reach the
// fixture. Entries read "label.Hook", such as "a.Awake".
std::vector<std::string> journal;

class Probe : public Component {
 public:
  std::string label;
  template <class V>
  void Fields(V& v) {
    // Being a listed field, the label is copied by a clone, so copies record under the same name
    // as their originals.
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
  // The label arrives after the component is attached, so the object must not be live in a scene
  // yet. Otherwise Awake would run inside AddComponent and be recorded with an empty label.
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
  // Adding "b" before "c" fixes the sibling order that the expected journals depend on.
  a->AddChild(std::move(b));
  a->AddChild(std::move(c));
  return a;
}

class LifecycleTest : public ::testing::Test {
 protected:
  // The previous test's scene is torn down after its body ends, and that teardown also writes
  // OnDisable and OnDestroy entries.
  void SetUp() override { journal.clear(); }
  // One frame is the update pass followed by the flush, the point where objects destroyed during
  // the pass really go.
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
  // Awake and OnEnable run as a pair for one object before the next object wakes. "b" is missing
  // because it is inactive.
  EXPECT_EQ(journal, (Calls{"a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable", "d.Awake", "d.OnEnable"}));
  journal.clear();
  Frame();
  // Every pending Start runs before the first Update, so an Update can count on its neighbours
  // having started.
  EXPECT_EQ(journal, (Calls{"a.Start", "c.Start", "d.Start", "a.Update", "c.Update", "d.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndStartsNextFrame) {
  GameObject* a = scene.Adopt(BuildTree());
  Frame();
  journal.clear();
  GameObject* b = a->Find("b");
  b->SetActive(true);
  // Both hooks run inside SetActive itself, without waiting for a frame.
  EXPECT_EQ(journal, (Calls{"b.Awake", "b.OnEnable"}));
  journal.clear();
  b->SetActive(false);
  b->SetActive(true);
  EXPECT_EQ(journal, (Calls{"b.OnDisable", "b.OnEnable"}));  // Awake is once only
  journal.clear();
  Frame();
  // Switching "b" off and on before its first frame still leaves a single Start. It woke last, yet
  // updates between "a" and "c", because the walk follows the tree and not the order of waking.
  EXPECT_EQ(journal, (Calls{"b.Start", "a.Update", "b.Update", "c.Update"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheActiveSubtreeOnly) {
  GameObject* a = scene.Adopt(BuildTree());
  journal.clear();
  a->SetActive(false);
  // "b" gets no OnDisable, since it was never enabled.
  EXPECT_EQ(journal, (Calls{"a.OnDisable", "c.OnDisable"}));
  EXPECT_FALSE(a->Find("c")->activeInHierarchy());
  // Hiding the parent leaves the child's own flag alone, so showing the parent again can bring the
  // child back.
  EXPECT_TRUE(a->Find("c")->activeSelf());
  journal.clear();
  Frame();
  // No frame has run since the tree was adopted, so the Starts are still pending here and must
  // stay pending.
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
  // OnDisable runs at once inside Destroy. Only OnDestroy and the removal from the parent wait for
  // the flush.
  EXPECT_EQ(journal, (Calls{"c.OnDisable"}));
  EXPECT_TRUE(ref);  // still there until the frame ends
  scene.Update();
  EXPECT_EQ(journal, (Calls{"c.OnDisable", "a.Update"}));
  scene.FlushDestroyed();
  EXPECT_EQ(journal.back(), "c.OnDestroy");
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probe);
  // The hidden "b" is the child that remains.
  EXPECT_EQ(a->childCount(), 1u);
}

TEST_F(LifecycleTest, NeverShownObjectIsDestroyedWithoutHooks) {
  GameObject* a = scene.Adopt(BuildTree());
  journal.clear();
  scene.Destroy(a->Find("b"));
  scene.FlushDestroyed();
  // OnDestroy is paired with Awake: "b" never woke, so it has nothing to undo.
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, CloneRunsTheLifecycleOnTheCopies) {
  GameObject* a = scene.Adopt(BuildTree());
  Frame();
  journal.clear();
  GameObject* copy = scene.Clone(*a);
  EXPECT_EQ(copy->name, "a(Clone)");
  // Only the root of the copy gets the suffix. Children keep their names, so lookups by path below
  // the root still work.
  EXPECT_EQ(copy->Find("c")->name, "c");
  EXPECT_FALSE(copy->Find("b")->activeSelf());
  EXPECT_EQ(journal, (Calls{"a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable"}));
  journal.clear();
  Frame();
  // The originals started in an earlier frame, so both Starts belong to the copies. The copy is a
  // later root, so the first pair of Updates comes from the original and the second from the copy.
  EXPECT_EQ(journal, (Calls{"a.Start", "c.Start", "a.Update", "c.Update", "a.Update", "c.Update"}));
}

TEST_F(LifecycleTest, SceneTeardownDisablesThenDestroys) {
  {
    Scene local;
    local.Adopt(BuildTree());
    // Clearing inside the block leaves only what the scene's destructor records.
    journal.clear();
  }
  // The whole tree is disabled before anything is destroyed, so no OnDisable runs after a
  // neighbour's OnDestroy.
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
  // The disabled frame has no "a.Update", while the child "c" carries on: the flag belongs to the
  // component, not to its object. Enabling again repeats neither Awake nor Start.
  EXPECT_EQ(journal, (Calls{"a.OnDisable", "c.Update", "a.OnEnable"}));
}

// A probe that does one thing to the scene in its next Update, after recording it.
class Actor : public Probe {
 public:
  std::function<void()> act;

 protected:
  void Update() override {
    Probe::Update();
    // The exchange empties act before the call, so the action runs once and the following frame is
    // undisturbed. The local f also keeps the callable alive while it runs.
    if (auto f = std::exchange(act, nullptr)) f();
  }
};

// Roots "a" (children "b", hidden, and "c") and "d", each with an Actor.
struct MidPass {
  const char* what;
  const char* actor;  // the path of the object whose Update acts
  // Takes the scene as an argument because the table is built before the scene of each case
  // exists.
  std::function<void(Scene&)> act;
  // Covers the flush as well as the update pass, so OnDestroy entries belong here.
  Calls sameFrame;
  Calls nextFrame;
};

TEST_F(LifecycleTest, ChangesDuringUpdateTakeEffectNextFrameInTreeOrder) {
  // Hiding, disabling or destroying takes a component out of the running pass at once, while
  // additions and moves wait for the next one. In "an earlier object shown", c's Update wakes "b"
  // on the spot, but "b" gets no Update in that frame; the next frame opens with b.Start and then
  // updates a, b, c, d.
  const MidPass cases[] = {
      {"a later object hidden",
       "a",
       [](Scene& s) { s.Find("a/c")->SetActive(false); },
       {"a.Update", "c.OnDisable", "d.Update"},
       {"a.Update", "d.Update"}},
      {"an earlier object shown",
       "a/c",
       [](Scene& s) { s.Find("a/b")->SetActive(true); },
       {"a.Update", "c.Update", "b.Awake", "b.OnEnable", "d.Update"},
       {"b.Start", "a.Update", "b.Update", "c.Update", "d.Update"}},
      {"hidden and shown again before its turn",
       "a",
       [](Scene& s) {
         // "c" has not had its turn yet, and being enabled again in time lets it keep its old
         // place in the pass.
         s.Find("a/c")->SetActive(false);
         s.Find("a/c")->SetActive(true);
       },
       {"a.Update", "c.OnDisable", "c.OnEnable", "c.Update", "d.Update"},
       {"a.Update", "c.Update", "d.Update"}},
      {"an earlier subtree destroyed",
       "d",
       [](Scene& s) { s.Destroy(s.Find("a")); },
       {"a.Update", "c.Update", "d.Update", "a.OnDisable", "c.OnDisable", "a.OnDestroy", "c.OnDestroy"},
       {"d.Update"}},
      {"a later object destroyed",
       "a",
       [](Scene& s) { s.Destroy(s.Find("d")); },
       {"a.Update", "d.OnDisable", "c.Update", "d.OnDestroy"},
       {"a.Update", "c.Update"}},
      {"a later component disabled",
       "a",
       [](Scene& s) { s.Find("a/c")->GetComponent<Actor>()->SetEnabled(false); },
       {"a.Update", "c.OnDisable", "d.Update"},
       {"a.Update", "d.Update"}},
      {"a root moved to the front",
       "a/c",
       [](Scene& s) { s.Find("d")->SetAsFirstSibling(); },
       {"a.Update", "c.Update", "d.Update"},
       {"d.Update", "a.Update", "c.Update"}},
      {"a child moved under another root",
       "a",
       [](Scene& s) { s.Find("a/c")->SetParent(s.Find("d")); },
       {"a.Update", "c.Update", "d.Update"},
       {"a.Update", "d.Update", "c.Update"}},
      {"a component added",
       "a",
       [](Scene& s) {
         // The component is built apart and labelled before Attach, because Awake runs inside
         // Attach and records the label.
         auto e = std::make_unique<Probe>();
         e->label = "e";
         s.Find("a/c")->Attach(std::move(e));
       },
       {"a.Update", "e.Awake", "e.OnEnable", "c.Update", "d.Update"},
       {"e.Start", "a.Update", "c.Update", "e.Update", "d.Update"}},
  };
  for (const MidPass& test : cases) {
    SCOPED_TRACE(test.what);
    // Each case gets its own scene, so changes made by one action cannot leak into the next.
    Scene local;
    auto a = std::make_unique<GameObject>("a");
    auto b = std::make_unique<GameObject>("b");
    b->SetActive(false);
    auto c = std::make_unique<GameObject>("c");
    auto d = std::make_unique<GameObject>("d");
    for (auto* o : {a.get(), b.get(), c.get(), d.get()}) o->AddComponent<Actor>()->label = o->name;
    a->AddChild(std::move(b));
    a->AddChild(std::move(c));
    std::vector<std::unique_ptr<GameObject>> trees;
    trees.push_back(std::move(a));
    trees.push_back(std::move(d));
    local.AdoptAll(std::move(trees));
    auto frame = [&] {
      local.Update();
      local.FlushDestroyed();
    };
    // A first frame gets the Starts out of the way, so any Start recorded later was caused by the
    // action.
    frame();
    local.Find(test.actor)->GetComponent<Actor>()->act = [&] { test.act(local); };
    // Also drops the entries written when the previous case's scene was torn down.
    journal.clear();
    frame();
    EXPECT_EQ(journal, test.sameFrame);
    journal.clear();
    frame();
    EXPECT_EQ(journal, test.nextFrame);
    journal.clear();
  }
}

// A component whose type has no Update of its own drops out of the frame's walk; the others keep
// their order around it, and a later activation brings it back into the walk with its neighbours.
TEST_F(LifecycleTest, ComponentsWithoutUpdateStayOutOfTheWalkWithoutDisturbingIt) {
  // Overrides no hook and records nothing, so it can show up in the journal only by disturbing the
  // probes around it.
  struct Quiet : Component {};
  GameObject* a = scene.Adopt(BuildTree());
  a->AddComponent<Quiet>();
  a->Find("c")->AddComponent<Quiet>();
  Frame();
  Frame();
  journal.clear();
  // Hiding and showing the root takes all its active components out of the walk and puts them
  // back, which must restore the probes in tree order, without a second Start.
  a->SetActive(false);
  a->SetActive(true);
  Frame();
  EXPECT_EQ(journal, (Calls{"a.OnDisable", "c.OnDisable", "a.OnEnable", "c.OnEnable", "a.Update", "c.Update"}));
}

}  // namespace
}  // namespace engine
