/*
 * Builds small object trees in a Scene and checks what cloning, lookup, reparenting and a
 * one-at-a-time component do to them. Linker holds references both directly and inside a list of
 * Link values, and the Fields templates name the members a clone carries over. Holder claims a
 * static slot as it wakes, and that slot outlives any one scene, so its test resets the process
 * state at both ends. Destroyed objects leave only at FlushDestroyed, which has to run before the
 * slot reads empty.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/single_instance.h"
#include "engine/data/type_registry.h"

namespace engine {
namespace {

struct Link {
  Ref<GameObject> object;
  int weight = 0;
  template <class V>
  void Fields(V& v) {
    v("object", object);
    v("weight", weight);
  }
};

class Linker : public Component {
 public:
  Ref<GameObject> inside;
  Ref<GameObject> outside;
  Ref<Linker> peer;
  std::vector<Link> links;
  int runtimeOnly = 0;  // not serialised: a clone starts from the default
  template <class V>
  void Fields(V& v) {
    v("inside", inside);
    v("outside", outside);
    v("peer", peer);
    v("links", links);
  }
};
ESCAPE_REGISTER_COMPONENT(Linker);

class Holder : public Component, public SingleInstance<Holder> {
 protected:
  void Awake() override { ClaimInstance(this); }
};
ESCAPE_REGISTER_COMPONENT(Holder);

TEST(Clone, RemapsReferencesInsideTheSubtreeAndKeepsOutsideOnes) {
  Scene scene;
  GameObject* world = scene.CreateObject("World");
  GameObject* root = scene.CreateObject("Root");
  GameObject* child = scene.CreateObject("Child", root);
  auto* a = root->AddComponent<Linker>();
  auto* b = child->AddComponent<Linker>();
  a->inside = child;
  a->outside = world;
  a->peer = b;
  // One link points into the cloned subtree and one out of it, so remapping is also checked for
  // references nested in list elements.
  a->links = {{child, 3}, {world, 4}};
  a->runtimeOnly = 9;

  GameObject* copy = scene.Clone(*root);
  auto* ca = copy->GetComponent<Linker>();
  GameObject* copyChild = copy->Find("Child");
  ASSERT_NE(copyChild, nullptr);
  EXPECT_EQ(ca->inside.Get(), copyChild);
  EXPECT_EQ(ca->outside.Get(), world);
  EXPECT_EQ(ca->peer.Get(), copyChild->GetComponent<Linker>());
  EXPECT_EQ(ca->links[0].object.Get(), copyChild);
  EXPECT_EQ(ca->links[0].weight, 3);
  EXPECT_EQ(ca->links[1].object.Get(), world);
  EXPECT_EQ(ca->runtimeOnly, 0);
  EXPECT_EQ(a->inside.Get(), child);  // the original is untouched
}

TEST(Clone, KeepsPlacementAndActivation) {
  Scene scene;
  GameObject* root = scene.CreateObject("Root");
  root->transform.anchoredPosition = {10, 20};
  root->transform.localEulerAngles.z = 30;
  GameObject* hidden = scene.CreateObject("Hidden", root);
  hidden->SetActive(false);
  // The new parent lies inside the tree being copied, so the copy ends up below its own source,
  // yet still has a "Hidden" child of its own.
  GameObject* copy = scene.Clone(*root, hidden);  // into an inactive parent: stays asleep
  EXPECT_EQ(copy->transform.anchoredPosition, (Vec2{10, 20}));
  EXPECT_EQ(copy->transform.localEulerAngles.z, 30);
  EXPECT_FALSE(copy->activeInHierarchy());
  EXPECT_FALSE(copy->Find("Hidden")->activeSelf());
}

TEST(Find, ByPathByNameAndComponentsInChildren) {
  Scene scene;
  GameObject* canvas = scene.CreateObject("Canvas");
  GameObject* rooms = scene.CreateObject("Rooms", canvas);
  GameObject* one = scene.CreateObject("1", rooms);
  GameObject* oneA = scene.CreateObject("1a", one);
  oneA->AddComponent<Linker>();
  one->SetActive(false);

  EXPECT_EQ(scene.Find("Canvas/Rooms/1/1a"), oneA);
  EXPECT_EQ(scene.Find("Canvas/Rooms/2"), nullptr);
  // Two steps up from "1a": first "1", then "Rooms".
  EXPECT_EQ(oneA->Find("../.."), rooms);
  EXPECT_EQ(scene.FindByName("1a"), oneA);
  // With false, inactive objects are passed over. "1a" is switched on itself, but its parent "1"
  // is off, and that is enough to hide it.
  EXPECT_EQ(scene.FindByName("1a", false), nullptr);
  EXPECT_EQ(oneA->Path(), "Canvas/Rooms/1/1a");
  EXPECT_EQ(canvas->GetComponentInChildren<Linker>(), nullptr);  // inactive ones are skipped
  EXPECT_NE(canvas->GetComponentInChildren<Linker>(true), nullptr);
  EXPECT_EQ(canvas->GetComponentsInChildren<Linker>(true).size(), 1u);
  // The search starts at the object itself, so its own component is found before any parent's.
  EXPECT_EQ(oneA->GetComponentInParent<Linker>(), oneA->GetComponent<Linker>());
  EXPECT_EQ(oneA->GetComponent<Linker>()->TypeName(), "Linker");
}

TEST(Hierarchy, SiblingOrderAndReparenting) {
  Scene scene;
  GameObject* p = scene.CreateObject("P");
  GameObject* a = scene.CreateObject("A", p);
  GameObject* b = scene.CreateObject("B", p);
  GameObject* c = scene.CreateObject("C", p);
  // The order goes from A B C to C A B, which puts B at index 2. Moving A to the end then gives C
  // B A.
  c->SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0), c);
  EXPECT_EQ(b->GetSiblingIndex(), 2);
  a->SetAsLastSibling();
  EXPECT_EQ(p->GetChild(2), a);

  GameObject* hidden = scene.CreateObject("Hidden");
  hidden->SetActive(false);
  b->SetParent(hidden);
  EXPECT_EQ(b->parent(), hidden);
  EXPECT_FALSE(b->activeInHierarchy());
  // B has left, so C and A remain.
  EXPECT_EQ(p->childCount(), 2u);
  p->SetParent(p->GetChild(0));  // a parent never moves under its own child
  EXPECT_EQ(p->parent(), nullptr);
}

TEST(SingleInstance, FirstLiveClaimsAndADestroyedHolderIsReplaced) {
  ResetProcess();
  Scene scene;
  auto* first = scene.CreateObject("First")->AddComponent<Holder>();
  auto* second = scene.CreateObject("Second")->AddComponent<Holder>();
  EXPECT_EQ(Holder::instance.Get(), first);
  scene.Destroy(first->gameObject());
  scene.FlushDestroyed();
  // Second is still alive but does not inherit the slot: a claim is made only in Awake, and its
  // Awake ran while First held it.
  EXPECT_FALSE(Holder::instance);
  auto* third = scene.CreateObject("Third")->AddComponent<Holder>();
  EXPECT_EQ(Holder::instance.Get(), third);
  (void)second;
  ResetProcess();
  EXPECT_FALSE(Holder::instance);
}

}  // namespace
}  // namespace engine
