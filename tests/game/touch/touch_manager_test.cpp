// Touch targets over a fixture view: the four paths of a tap, the completion handlers, moving on,
// touchability that follows the flags, pickups and the author overlay.
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/animations/item_use_animations.h"
#include "game/rooms/door.h"
#include "game/rooms/supplements_manager.h"
#include "game/touch/pickup_obj.h"
#include "game_scene.h"

namespace gametest {
namespace {

using N = Item::Name;
using Strings = std::vector<std::string>;

// One step of the loop. Waiting for a due time minus FRAME stops on the last frame before the
// effect, and one more Frame then reaches it.
constexpr double FRAME = 1.0 / 60;

// A named animation of the base bound after OnClickObj on the target's button, as a scene binds it.
TouchAnimation* BindNamed(TouchManager* target, const std::string& name) {
  auto* anim = target->gameObject()->AddComponent<TouchAnimation>();
  anim->audios = {Clip("a0", 0.5), Clip("a1", 0.5)};
  auto* image = gametest::Add(target->gameObject()->parent(), target->gameObject()->name + "Picture")
                    ->AddComponent<engine::Image>();
  // Starts transparent and takes no raycasts, so the picture cannot catch taps meant for the
  // target.
  image->color = {1, 1, 1, 0};
  image->raycastTarget = false;
  anim->images = {image};
  // The method is looked up by name in the type registry, as scene data would name it, so the name
  // must be one registered for TouchAnimation.
  const engine::MethodInfo* method = engine::TypeRegistry::Find("TouchAnimation")->FindMethod(name);
  // The listener holds a Ref and tests it at the tap, so it does nothing once the animation is
  // gone.
  target->GetComponent<engine::Button>()->onClick.AddListener([ref = engine::Ref<TouchAnimation>(anim), method] {
    if (ref) method->invoke(ref.Get(), {});
  });
  return anim;
}

// Gives the target a cloud picture as its child, hidden by alpha 0. A wrong item plays this cloud;
// a target without one only logs.
CloudAnimation* AddCloud(TouchManager* target) {
  GameObject* picture = gametest::Add(target->gameObject(), "Cloud", {0, 0}, {200, 200});
  picture->AddComponent<engine::CanvasGroup>()->alpha = 0;
  auto* cloud = target->gameObject()->AddComponent<CloudAnimation>();
  cloud->cloudImage = picture->GetComponent<engine::CanvasGroup>();
  return cloud;
}

// A drawer in view 2a whose closed picture swaps for the open one.
Door* AddDrawer(GameScene& s) {
  GameObject* o = gametest::Add(s.View("2a"), "DrawerDoor", {0, -300}, {400, 300});
  auto* door = o->AddComponent<Door>();
  GameObject* picture = gametest::Add(o, "Picture", {0, 0}, {400, 300});
  door->doorImage = picture->AddComponent<engine::Image>();
  // The picture covers the whole door, so it must leave raycasts to what lies behind it.
  door->doorImage->raycastTarget = false;
  picture->AddComponent<engine::CanvasGroup>();
  door->closeSprite = ItemSprite(N::lid);
  door->openSprite = ItemSprite(N::bottle);
  return door;
}

// Helpers for tests on the launched game. Give, Select and Open go through the live singletons, so
// they may be called only after Launch.
class TouchTest : public GameTest {
 protected:
  // Selects by item name and not by slot number. An item missing from the box selects nothing and
  // raises no error, and a name held twice would trigger a selection for each of its slots.
  void Select(N name) {
    for (size_t i = 0; i < ItemBox::instance->slots.size(); ++i)
      if (ItemBox::instance->slots[i]->itemData->name == name) ItemBox::instance->OnSelectSlot(int(i));
  }
  void Give(N name) { ItemBox::instance->SetItem(ItemGenerator::instance->Spawn(name)); }
  // The frame lets the newly shown view start, and the Played call throws away the sounds made so
  // far, so a test sees only what its own taps cause.
  void Open(const std::string& view) {
    Room::instance->Warp(view);
    Frame();
    Played();
  }
  TouchManager* Target(const std::string& name) const { return scene().FindByName(name)->GetComponent<TouchManager>(); }
};

TEST_F(TouchTest, AFlagAloneWithoutAnimationOnlyMovesAndSetsNothing) {
  Author([](GameScene& s) { s.AddTarget("2a", "Vase")->enableFlagID = 5; });
  Launch();
  Open("2a");
  EXPECT_EQ(Tap(Target("Vase")), Target("Vase")->gameObject());
  EXPECT_EQ(Played(), Strings{"room"});
  // A flag with neither an item nor an animation is logged but not set; compare the cushion test,
  // where getting an item is enough to set it.
  EXPECT_FALSE(Flag(5));
  EXPECT_EQ(ViewStack(), (Strings{"2", "2a"}));
  EXPECT_FALSE(PanelUp());  // no animation, no blocking
  // The whole log is compared, so one extra line fails the test. removeFlagID reads 5 although
  // only enableFlagID was authored.
  EXPECT_EQ(engine::Log::Lines(),
            (Strings{"データロード", "<b>----------</b>", "<b>タッチ名:Vase</b>",
                     "<color=yellow>enableFlagID:5</color>", "<color=yellow>removeFlagID:5</color>"}));
}

TEST_F(TouchTest, APlainAnimationSetsTheFlagAndPlaysCorrectAtItsEnd) {
  Author([](GameScene& s) {
    auto* vase = s.AddTarget("2a", "Vase");
    vase->enableFlagID = 5;
    BindNamed(vase, "Simple");
  });
  Launch();
  Open("2a");
  Tap(Target("Vase"));
  EXPECT_TRUE(PanelUp());
  // The blocking panel takes every tap meanwhile.
  EXPECT_EQ(Tap(Target("Vase")), s().panel);
  // This animation ends 2.5 s after the tap. One frame earlier the flag must still be unset and
  // the panel up.
  Seconds(2.5 - FRAME);
  EXPECT_FALSE(Flag(5));
  EXPECT_TRUE(PanelUp());
  // Empties the list of sounds, so the correct sound checked below must come from the final frame.
  Played();
  Frame();
  EXPECT_TRUE(Flag(5));
  EXPECT_EQ(Played(), Strings{"correct"});
  EXPECT_FALSE(PanelUp());
  EXPECT_EQ(ViewStack(), (Strings{"2", "2a"}));
}

TEST_F(TouchTest, TheWrongItemPuffsBehindThePanelUntilOnePointSeven) {
  Author([](GameScene& s) {
    for (N n : {N::key, N::lighter}) s.AddItem(n);
    auto* lock = s.AddTarget("2a", "Lock");
    lock->useItemName = N::key;
    lock->enableFlagID = 7;
    // Placed 300 units to the side so that a tap on it does not land on Lock.
    s.AddTarget("2a", "Bare", {300, 0})->useItemName = N::key;  // no animation, no cloud
    // The key animation is present but must not run: with the lighter selected, the target plays
    // its cloud instead and logs no use of the key.
    lock->gameObject()->AddComponent<UseKey>();
    AddCloud(lock);
  });
  Launch();
  Give(N::lighter);
  Select(N::lighter);
  Open("2a");
  Tap(Target("Lock"));
  EXPECT_EQ(Played(), Strings{"cloud"});
  EXPECT_TRUE(PanelUp());
  EXPECT_EQ(LogCount("<color=cyan>key を使用</color>"), 0u);
  // The panel stays up until 1.7 s after the tap. This stops one frame short, and the next Frame
  // lowers it.
  Seconds(1.7 - FRAME);
  EXPECT_TRUE(PanelUp());
  Frame();
  EXPECT_FALSE(PanelUp());
  EXPECT_FALSE(Flag(7));
  // A refused item stays in the box, just as the flag stays unset.
  EXPECT_EQ(BoxNames(), std::vector<N>{N::lighter});

  // Without a cloud, only the log line says why nothing happened.
  Tap(Target("Bare"));
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(PanelUp());
  EXPECT_EQ(LogCount("<color=cyan>key が必要</color>"), 1u);
}

// One run of the parameterized test. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct UseCase {
  const char* name;
  bool animated;
};
// Found by googletest through argument-dependent lookup, so it has to stay in the same namespace
// as UseCase. It makes failure messages show the case's name.
void PrintTo(const UseCase& c, std::ostream* os) { *os << c.name; }

// Runs one set of expectations over two paths, the use taking effect at once and after the key
// animation. Only the setup and the waiting differ; the end state must be the same.
class UsingAKey : public TouchTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(UsingAKey, ConsumesItGivesMixAndShowsItInTheCloseUp) {
  Author([](GameScene& s) {
    for (N n : {N::towel, N::key, N::mix}) s.AddItem(n);
    auto* drawer = s.AddTarget("2a", "Drawer");
    drawer->useItemName = N::key;
    drawer->getItemName = N::mix;
    drawer->enableFlagID = 9;
    // The use also opens this door, which is checked at the end through its open field.
    drawer->openTouch = AddDrawer(s)->gameObject();
    if (GetParam().animated) {
      auto* key = drawer->gameObject()->AddComponent<UseKey>();
      key->door = drawer->openTouch->GetComponent<Door>();
      key->audios = {Clip("k0", 0.3), Clip("k1", 0.3)};
      key->canvasGroups = {gametest::Add(s.View("2a"), "KeyLayer")->AddComponent<engine::CanvasGroup>()};
      for (int i = 0; i < 2; ++i)
        key->images.push_back(
            gametest::Add(drawer->gameObject(), "Key" + std::to_string(i))->AddComponent<engine::Image>());
    }
  });
  Launch();
  Give(N::towel);
  // The box now holds towel and key. The key is used up and the mix goes to the end, which gives
  // towel and mix.
  Give(N::key);
  Select(N::key);
  Open("2a");
  Tap(Target("Drawer"));
  EXPECT_EQ(LogCount("<color=cyan>key を使用</color>"), 1u);
  if (GetParam().animated) {
    EXPECT_TRUE(PanelUp());
    // This also takes useItem off the list, so getItem is the only sound left at the end in both
    // runs.
    EXPECT_EQ(Played(), Strings{"useItem"});
    // Long enough for the whole key animation; its effect sets the flag, gives the item and lowers
    // the panel.
    Seconds(5.8);
    EXPECT_FALSE(PanelUp());
    auto* key = Target("Drawer")->GetComponent<UseKey>();
    EXPECT_EQ(key->canvasGroups[0]->alpha, 1);  // restored by the effect
  }
  EXPECT_TRUE(Flag(9));
  EXPECT_EQ(BoxNames(), (std::vector<N>{N::towel, N::mix}));
  // The close-up shows the item just given, which sits in the last slot.
  EXPECT_EQ(ItemBox::itemDialogSlot, ItemBox::instance->slots.back());
  EXPECT_TRUE(s().dialogPanel->activeSelf());
  EXPECT_EQ(ItemDialog::itemDialogItem, ItemBox::instance->slots.back()->itemData);
  EXPECT_EQ(Played(), Strings{"getItem"});
  EXPECT_TRUE(scene().FindByName("DrawerDoor")->GetComponent<Door>()->open);
  // 15 is the towel and 17 the mix: the file already reflects both the used key and the new item.
  EXPECT_EQ(SavedItems(), R"({"target":[{"name":15},{"name":17}]})");
}

// The last argument turns each case into a readable suffix, so a single path can be run by a
// filter ending in /AtOnce or /AfterUseKey.
INSTANTIATE_TEST_SUITE_P(Paths, UsingAKey, ::testing::Values(UseCase{"AtOnce", false}, UseCase{"AfterUseKey", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchTest, TwoFramesAfterItsFlagATargetTakesNoMoreTaps) {
  Author([](GameScene& s) {
    auto* memo = s.AddTarget("2a", "Memo");
    memo->enableFlagID = 4;
    memo->needFlagID = 3;
    // Authored as not touchable: the target takes taps only once needFlagID 3 is set, and stops
    // again after its own flag 4.
    memo->invalid = true;
  });
  Launch();
  Open("2a");
  EXPECT_EQ(Tap(Target("Memo")), s().View("2a"));  // invalid: the tap falls through to the view
  SaveManager::instance->SetEnableFlag(3);
  Frame();
  EXPECT_EQ(Tap(Target("Memo")), Target("Memo")->gameObject());
  SaveManager::instance->SetEnableFlag(4);
  // Becoming touchable was given one frame above; ceasing to be touchable is given two before the
  // tap is checked.
  Frames(2);
  EXPECT_EQ(Tap(Target("Memo")), s().View("2a"));
}

TEST_F(TouchTest, ATargetNamedLikeAViewLeadsThereWhateverWasAuthored) {
  // The target's name matches view 2a while its warpID points to 2b. The name must win.
  Author([](GameScene& s) { s.AddTarget("2", "2a")->warpID = s.View("2b"); });
  Launch();
  Open("2");
  Tap(Target("2a"));
  EXPECT_EQ(ViewStack(), (Strings{"2", "2a"}));
  EXPECT_EQ(Played(), Strings{"room"});
}

TEST_F(TouchTest, AnItemUseOnABaseViewEndsWithoutRefreshingBelowAndLowersThePanel) {
  Author([](GameScene& s) {
    s.AddItem(N::towel);
    auto* window = s.AddTarget("1", "Window");
    window->useItemName = N::towel;
    window->enableFlagID = 5;
    // The towel is used but not consumed, so the box still holds it after the flag is set.
    window->remainItemAfterUse = true;
    auto* wet = gametest::Add(s.View("1"), "Wet")->AddComponent<engine::Image>();
    wet->raycastTarget = false;
    auto* anim = window->gameObject()->AddComponent<UseSetItem>();
    anim->images = {wet};
    anim->audios = {Clip("drip", 0.3)};
  });
  Launch();
  Give(N::towel);
  Select(N::towel);
  Played();
  Tap(Target("Window"));
  Seconds(1.8);
  EXPECT_TRUE(Flag(5));
  EXPECT_FALSE(PanelUp());
  EXPECT_EQ(Played(), (Strings{"correct", "useItem"}));
  EXPECT_EQ(BoxNames(), std::vector<N>{N::towel});  // kept
  EXPECT_EQ(ViewStack(), Strings{"1"});
  // View 1 is alone on the stack, with nothing below it to refresh. That must pass without a
  // warning or an error in the log.
  for (const auto& entry : engine::Log::Entries()) EXPECT_EQ(entry.level, engine::Log::Level::Info) << entry.text;
}

TEST_F(TouchTest, DisableBackAfterAnimDropsTheViewLeftFromTheWayBack) {
  Author([](GameScene& s) {
    auto* hatch = s.AddTarget("2a", "Hatch");
    hatch->warpID = s.View("2ab");
    BindNamed(hatch, "Simple")->disableBackAfterAnim = true;
  });
  Launch();
  Open("2a");
  Tap(Target("Hatch"));
  Seconds(2.5);
  // The tap led from 2a to 2ab. Dropping the view that was left turns 2, 2a, 2ab into 2, 2ab, so
  // going back lands on 2 and not on 2a.
  EXPECT_EQ(ViewStack(), (Strings{"2", "2ab"}));
  EXPECT_FALSE(s().View("2a")->activeSelf());
  Room::instance->GoBack();
  EXPECT_EQ(ViewStack(), Strings{"2"});
}

TEST_F(TouchTest, DisableBackAfterAnimIntoAnotherWallKeepsThePathItBuilt) {
  Author([](GameScene& s) {
    auto* hatch = s.AddTarget("2a", "Hatch");
    // View 1 is the base of another wall, so moving there leaves a path of just 1. The view left
    // is no longer in it, and nothing more may be removed.
    hatch->warpID = s.View("1");
    BindNamed(hatch, "Simple")->disableBackAfterAnim = true;
  });
  Launch();
  Open("2a");
  Tap(Target("Hatch"));
  Seconds(2.5);
  EXPECT_EQ(ViewStack(), Strings{"1"});
}

TEST_F(TouchTest, UsingAnItemOnATargetInsideTheCloseUpConsumesBothAndGivesTheResult) {
  Author([](GameScene& s) {
    // The bottle must be added first: the touch group below is attached to itemList[1], the entry
    // of the first item added here.
    for (N n : {N::bottle, N::opener, N::syrup, N::towel}) s.AddItem(n);
    GameObject* touch = s.AddItemTouch("BottleTouch");
    s.catalogue->itemList[1].itemTouch = touch;  // the bottle's touch group
    auto* cap = s.AddTarget(touch, "Cap");
    cap->useItemName = N::opener;
    cap->getItemName = N::syrup;
    cap->enableFlagID = 28;
  });
  Launch();
  // Fills the slots in this order: towel 0, bottle 1, opener 2. The slot numbers below depend on
  // it.
  for (N n : {N::towel, N::bottle, N::opener}) Give(n);
  ItemBox::instance->OnSelectSlot(1);
  ItemBox::instance->OnSelectSlot(1);  // the close-up of the bottle, opened from the box
  ItemBox::instance->OnSelectSlot(2);  // the opener selected; the close-up stays on the bottle
  Frame();                             // the bottle's touch group, shown for the first time, starts
  ASSERT_EQ(ItemDialog::itemDialogItem->name, N::bottle);
  EXPECT_EQ(Tap(Target("Cap")), Target("Cap")->gameObject());
  // Both the opener and the bottle it was used on are gone, the towel moves up, and the syrup
  // comes last.
  EXPECT_EQ(BoxNames(), (std::vector<N>{N::towel, N::syrup}));
  EXPECT_EQ(ItemDialog::itemDialogItem->name, N::syrup);
  // The close-up has switched to the syrup, so the bottle's touch group must no longer be shown.
  EXPECT_FALSE(scene().FindByName("BottleTouch")->activeSelf());
  EXPECT_TRUE(Flag(28));
  EXPECT_EQ(SavedItems(), R"({"target":[{"name":15},{"name":4}]})");
}

TEST_F(TouchTest, TheCloseControlComesBackAfterAnAnimationInTheCloseUpThatGivesNothing) {
  Author([](GameScene& s) {
    for (N n : {N::hint, N::towel}) s.AddItem(n);
    GameObject* touch = s.AddItemTouch("MemoTouch");
    s.catalogue->itemList[1].itemTouch = touch;
    auto* stain = s.AddTarget(touch, "Stain");
    stain->useItemName = N::towel;
    stain->remainItemAfterUse = true;
    stain->enableFlagID = 6;
    auto* anim = stain->gameObject()->AddComponent<UseSetItem>();
    // Marks the animation as one that plays in the close-up. The close control is hidden while it
    // runs, and no given item opens a new close-up afterwards, so the ending itself must bring it
    // back.
    anim->itemDialogAnim = true;
    anim->audios = {Clip("wipe", 0.3)};
    anim->images = {gametest::Add(touch, "Clean")->AddComponent<engine::Image>()};
    anim->images[0]->raycastTarget = false;
  });
  Launch();
  Give(N::hint);
  Give(N::towel);
  // The first call selects the hint and the second opens its close-up. Selecting slot 1 afterwards
  // arms the towel while the close-up stays on the hint.
  ItemBox::instance->OnSelectSlot(0);
  ItemBox::instance->OnSelectSlot(0);
  ItemBox::instance->OnSelectSlot(1);
  Frame();
  Tap(Target("Stain"));
  EXPECT_FALSE(s().closeButton->activeSelf());
  Seconds(1.8);
  EXPECT_TRUE(Flag(6));
  EXPECT_TRUE(s().closeButton->activeSelf());
  EXPECT_FALSE(PanelUp());
}

TEST_F(TouchTest, GettingAnItemWithoutAnimationSetsTheFlagAndStays) {
  Author([](GameScene& s) {
    s.AddItem(N::duck);
    auto* cushion = s.AddTarget("2a", "Cushion");
    cushion->getItemName = N::duck;
    cushion->enableFlagID = 2;
    // Set to show that it has no effect on this path: without an animation the view stack stays as
    // it was.
    cushion->goBack = true;
  });
  Launch();
  Open("2a");
  Tap(Target("Cushion"));
  EXPECT_TRUE(Flag(2));
  EXPECT_EQ(BoxNames(), std::vector<N>{N::duck});
  EXPECT_EQ(ItemBox::itemDialogSlot, ItemBox::instance->slots[0]);
  EXPECT_TRUE(s().dialogPanel->activeSelf());
  EXPECT_EQ(Played(), Strings{"getItem"});
  EXPECT_EQ(LogCount("<color=cyan>duck を取得</color>"), 1u);
  EXPECT_EQ(ViewStack(), (Strings{"2", "2a"}));  // no move follows
}

TEST_F(TouchTest, APickupActsOnceAndTheCatalogueMissingItemIsReported) {
  Author([](GameScene& s) {
    s.AddItem(N::shell);
    // PickupObj names the tag of the sound it plays, so the fixture's getItem sound must carry
    // that tag for the Played check below.
    s.se->Find("getItem")->tag = PickupObj::GET_ITEM_SOUND_TAG;
    // Only the shell was added to the catalogue; the watermelon is left out so its pickup must
    // fail.
    for (auto [name, item] : {std::pair{"Shell", N::shell}, std::pair{"Melon", N::watermelon}}) {
      GameObject* o = gametest::Add(s.View("1"), name, {0, 0}, {200, 200});
      auto* pickup = o->AddComponent<PickupObj>();
      pickup->itemName = item;
      pickup->enableFlagID = item == N::shell ? 19 : 31;
    }
  });
  Launch();
  Played();
  auto* shell = scene().FindByName("Shell")->GetComponent<PickupObj>();
  // Called directly because these objects have neither an image nor a button to tap.
  shell->OnClickObj();
  EXPECT_TRUE(Flag(19));
  EXPECT_EQ(BoxNames(), std::vector<N>{N::shell});
  EXPECT_EQ(ItemDialog::itemDialogItem, shell->item);
  EXPECT_EQ(Played(), Strings{"getItem"});
  // A second call must not add another shell.
  shell->OnClickObj();
  EXPECT_EQ(BoxNames().size(), 1u);

  scene().FindByName("Melon")->GetComponent<PickupObj>()->OnClickObj();
  // The flag stays unset when the item cannot be given, so progress never claims an item the
  // player did not get.
  EXPECT_FALSE(Flag(31));
  EXPECT_EQ(LogCount("PickupObj CanvasGame/Rooms/Wall1/1/Melon: watermelon is not in the item catalogue"), 1u);
}

TEST_F(TouchTest, TheOverlayPaintsTargetsByTheirFlags) {
  Author([](GameScene& s) {
    auto* memo = s.AddTarget("1", "Memo");
    memo->needFlagID = 3;
    memo->enableFlagID = 4;
    // Not a raycast target and without flags, so the overlay must leave it invisible even when
    // switched on.
    s.AddTarget("1", "Plain", {300, 0})->GetComponent<engine::Image>()->raycastTarget = false;
  });
  Launch();
  auto* memo = Target("Memo");
  auto* image = memo->GetComponent<engine::Image>();
  EXPECT_EQ(image->color, (engine::Color{1, 1, 1, 0}));  // overlay off: an invisible hit area
  EXPECT_EQ(image->sprite, nullptr);

  GameManager::instance->debugTouch = true;
  // Looks the label up anew at each call, because DebugTouch replaces the label object; an absent
  // label reads as empty text.
  auto label = [&]() -> std::string {
    GameObject* o = memo->gameObject()->Find(TouchManager::DEBUG_TEXT);
    return o ? o->GetComponent<engine::Text>()->text : "";
  };
  memo->DebugTouch();
  // Blue marks a target still waiting for needFlagID. Once flag 3 is set it turns red and names
  // the flag that will retire it, and after flag 4 it is invisible again.
  EXPECT_EQ(image->color, (engine::Color{0, 0, 1, 0.2f}));
  EXPECT_EQ(label(), "needFlag:3");
  SaveManager::instance->SetEnableFlag(3);
  memo->DebugTouch();
  Frame();  // the old label goes at the end of the frame
  EXPECT_EQ(image->color, (engine::Color{1, 0, 0, 0.2f}));
  EXPECT_EQ(label(), "removeFlag:4");
  SaveManager::instance->SetEnableFlag(4);
  memo->DebugTouch();
  Frame();
  EXPECT_EQ(image->color, (engine::Color{1, 1, 1, 0}));
  EXPECT_EQ(label(), "");

  auto* plain = Target("Plain");
  plain->DebugTouch();
  EXPECT_EQ(plain->GetComponent<engine::Image>()->color, (engine::Color{1, 1, 1, 0}));
}

TEST_F(TouchTest, TheDoorAsksTheTargetForItsFlagsWhenItLogsATap) {
  Author([](GameScene& s) {
    auto* drawer = AddDrawer(s);
    auto* target = s.AddTarget("2a", "Inside");
    target->needFlagID = 8;
    target->enableFlagID = 10;
    // The door's own object gets a target needing the same flag as Inside. With both at 8, the
    // single log line below shows that only one of them was asked.
    drawer->gameObject()->AddComponent<TouchManager>()->needFlagID = 8;
  });
  Launch();
  Open("2a");
  scene().FindByName("DrawerDoor")->GetComponent<Door>()->OpenClose();
  EXPECT_EQ(LogCount("<color=yellow>needFlagID:8</color>"), 1u);
}

}  // namespace
}  // namespace gametest
