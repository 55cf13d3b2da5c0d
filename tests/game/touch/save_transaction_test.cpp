// One write per player action: a pickup, a combination in the close-up and an item use each reach
// the disk as a single write that carries the flag and the item change together, so a kill can
// never leave a flag without what it gave or took.
#include "game/animations/item_use_animations.h"
#include "game/touch/pickup_obj.h"
#include "game_scene.h"

namespace gametest {
namespace {

using N = Item::Name;

class ActionWriteTest : public GameTest {
 protected:
  static size_t Writes() { return SaveData::Savedatabase().WriteCount(); }
  void Give(N name) { ItemBox::instance->SetItem(ItemGenerator::instance->Spawn(name)); }
  TouchManager* Target(const std::string& name) const { return scene().FindByName(name)->GetComponent<TouchManager>(); }
  // What a fresh process finds on disk.
  void ExpectOnDisk(int flag, std::vector<N> items) {
    Relaunch();
    EXPECT_TRUE(Flag(flag)) << "flag " << flag;
    EXPECT_EQ(OwnedNames(), items);
  }
};

TEST_F(ActionWriteTest, APickupTappedIsOneWriteOfItsFlagAndItem) {
  Author([](GameScene& s) {
    s.AddItem(N::shell);
    GameObject* o = gametest::Add(s.View("1"), "Shell", {0, 0}, {200, 200});
    o->AddComponent<engine::Image>();
    auto* pickup = o->AddComponent<PickupObj>();
    pickup->itemName = N::shell;
    pickup->enableFlagID = 19;
    o->AddComponent<engine::Button>()->onClick.AddListener([ref = engine::Ref<PickupObj>(pickup)] {
      if (ref) ref->OnClickObj();
    });
  });
  Launch();
  const size_t before = Writes();
  Tap(scene().FindByName("Shell"));
  EXPECT_EQ(Writes() - before, 1u);
  ExpectOnDisk(19, {N::shell});
}

TEST_F(ActionWriteTest, ACombinationInTheCloseUpIsOneWrite) {
  Author([](GameScene& s) {
    for (N n : {N::bottle, N::opener, N::syrup, N::towel}) s.AddItem(n);
    GameObject* touch = s.AddItemTouch("BottleTouch");
    s.catalogue->itemList[1].itemTouch = touch;
    auto* cap = s.AddTarget(touch, "Cap");
    cap->useItemName = N::opener;
    cap->getItemName = N::syrup;
    cap->enableFlagID = 28;
  });
  Launch();
  for (N n : {N::towel, N::bottle, N::opener}) Give(n);
  ItemBox::instance->OnSelectSlot(1);
  ItemBox::instance->OnSelectSlot(1);
  ItemBox::instance->OnSelectSlot(2);
  Frame();
  const size_t before = Writes();
  ASSERT_EQ(Tap(Target("Cap")), Target("Cap")->gameObject());
  // The flag, both items used up and the one given: written together, once.
  EXPECT_EQ(Writes() - before, 1u);
  ExpectOnDisk(28, {N::towel, N::syrup});
}

// The use's effect comes from the animation's completion handler, frames after the tap.
TEST_F(ActionWriteTest, AnItemUseIsOneWriteWhenItsAnimationCompletes) {
  Author([](GameScene& s) {
    for (N n : {N::key, N::towel}) s.AddItem(n);
    auto* lock = s.AddTarget("1", "Lock");
    lock->useItemName = N::key;
    lock->getItemName = N::towel;
    lock->enableFlagID = 39;
    auto* wet = gametest::Add(s.View("1"), "Wet")->AddComponent<engine::Image>();
    wet->raycastTarget = false;
    auto* anim = lock->gameObject()->AddComponent<UseSetItem>();
    anim->images = {wet};
    anim->audios = {Clip("click", 0.3)};
  });
  Launch();
  Give(N::key);
  ItemBox::instance->OnSelectSlot(0);
  const size_t before = Writes();
  Tap(Target("Lock"));
  EXPECT_EQ(Writes(), before) << "nothing is written until the use takes effect";
  Seconds(1.8);
  ASSERT_TRUE(Flag(39));
  EXPECT_EQ(Writes() - before, 1u);
  ExpectOnDisk(39, {N::towel});
}

}  // namespace
}  // namespace gametest
