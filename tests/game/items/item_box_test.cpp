// The catalogue, the item box and its slots: spawning by name, adding and removing with the save
// file, selection and the close-up, restoring at start.
#include "game_scene.h"

namespace gametest {
namespace {

using N = Item::Name;

// Drives the item box in a launched scene and compares the places that hold its state: the slots
// on screen, the owned list and the saved JSON. SetUp only authors catalogue entries, so each test
// can author more before it calls Launch. Items then go from the catalogue through Spawn into
// SetItem, and leave by name through DeleteItemInSlot. Selection runs through taps or
// OnSelectSlot, where a first tap selects and a second opens the close-up. Relaunch rebuilds the
// slots from the save file. The last test drags a slot with real pointer events.
class ItemBoxTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Author([](GameScene& s) {
      for (N n : {N::key, N::towel, N::shell, N::lighter, N::syrup, N::mix}) s.AddItem(n);
    });
  }
  static std::shared_ptr<Item> Spawn(N n) { return ItemGenerator::instance->Spawn(n); }
  static ItemBox& Box() { return *ItemBox::instance; }
  // One entry per slot in strip order; true means covered, which is how an unselected slot looks.
  std::vector<bool> Covers() const {
    std::vector<bool> out;
    for (auto& slot : Box().slots) out.push_back(slot->cover->activeSelf());
    return out;
  }
};

TEST_F(ItemBoxTest, SpawnGivesFreshRecordsByNameAndTheFirstEntryOfADuplicate) {
  Author([](GameScene& s) {
    s.AddItem(N::syrup);
    s.catalogue->itemList.push_back(Item(N::key, ItemSprite(N::key), nullptr, {}));
    // SetUp has already added a key, so this is a later duplicate. It carries the lighter's
    // sprite, so a lookup that took the last match would show the wrong picture.
    s.catalogue->itemList.push_back(Item(N::key, ItemSprite(N::lighter), nullptr, {}));
  });
  Launch();
  auto a = Spawn(N::syrup), b = Spawn(N::syrup);
  ASSERT_TRUE(a && b);
  // Two spawns are separate records that share one sprite.
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name, N::syrup);
  EXPECT_EQ(a->sprite, b->sprite);
  EXPECT_EQ(Spawn(N::key)->sprite, ItemSprite(N::key));

  EXPECT_EQ(Spawn(N::watermelon), nullptr);
  EXPECT_EQ(LogCount("the catalogue has no entry named watermelon"), 1u);
  // The catalogue's None entry exists by convention; without one, None spawns nothing, silently.
  ASSERT_TRUE(Spawn(N::None));
  EXPECT_EQ(Spawn(N::None)->name, N::None);
  // The first entry is the None one, and erasing it makes the lookup fail. Unlike watermelon
  // above, that failure must not be logged.
  ItemListEntity::instance->itemList.erase(ItemListEntity::instance->itemList.begin());
  EXPECT_EQ(Spawn(N::None), nullptr);
  EXPECT_EQ(LogCount("no entry named None"), 0u);
}

TEST_F(ItemBoxTest, RemovingTheFirstOfTwoEqualNamesClosesTheGapAndSaves) {
  Launch();
  for (N n : {N::key, N::towel, N::shell, N::towel}) Box().SetItem(Spawn(n));
  // This selects the second towel, in slot 3, while the removal below takes the first one, in slot
  // 1.
  TapSlot(3);
  ASSERT_EQ(Box().selectedSlot, Box().slots[3]);

  // A freshly spawned record is enough, since removal matches by name and not by identity.
  Box().DeleteItemInSlot(Spawn(N::towel));
  Frame();
  EXPECT_EQ(BoxNames(), (std::vector<N>{N::key, N::shell, N::towel}));
  EXPECT_EQ(OwnedNames(), BoxNames());
  // The selection is dropped even though the selected towel was not the one removed.
  EXPECT_FALSE(Box().selectedSlot);
  EXPECT_EQ(Covers(), (std::vector<bool>{true, true, true}));
  // Names are saved as their enum numbers: key 16, shell 8, towel 15. The towel now comes last,
  // which shows that the earlier one went.
  EXPECT_EQ(SavedItems(), R"({"target":[{"name":16},{"name":8},{"name":15}]})");
  EXPECT_EQ(s().content->childCount(), 3u);  // the old slot objects are gone at the end of the frame
  // Slots are addressed by index, so the IDs must be renumbered once the gap closes.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Box().slots[size_t(i)]->slotID, i);

  // Not owned: nothing changes.
  const std::string before = SavedItems();
  Box().DeleteItemInSlot(Spawn(N::lighter));
  EXPECT_EQ(BoxNames().size(), 3u);
  EXPECT_EQ(SavedItems(), before);
}

TEST_F(ItemBoxTest, SelectThenOpenTheCloseUpThenFurtherTapsAreSilent) {
  Launch();
  for (N n : {N::key, N::towel, N::shell}) Box().SetItem(Spawn(n));
  // Reading the played sounds also empties the list, so this discards those made by adding the
  // items.
  Played();

  TapSlot(2);
  EXPECT_EQ(Played(), (std::vector<std::string>{"selectItem"}));
  EXPECT_FALSE(s().dialogPanel->activeSelf());
  EXPECT_EQ(Covers(), (std::vector<bool>{true, true, false}));

  TapSlot(2);
  EXPECT_EQ(Played(), (std::vector<std::string>{"sideMenu"}));
  EXPECT_TRUE(s().dialogPanel->activeSelf());
  EXPECT_EQ(ItemDialog::itemDialogItem, Box().slots[2]->itemData);
  // The box remembers which slot the close-up belongs to. That is how a further tap on the same
  // slot can do nothing while one on another slot switches.
  EXPECT_EQ(ItemBox::itemDialogSlot, Box().slots[2]);
  EXPECT_EQ(s().dialogImage->GetComponent<engine::Image>()->sprite, ItemSprite(N::shell));
  EXPECT_TRUE(s().closeButton->activeSelf());

  // The close-up covers the strip in this layout, so the third tap goes to the slot directly.
  Box().OnSelectSlot(2);
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(Box().selectedSlot, Box().slots[2]);

  // Selecting another slot while the close-up shows this one: a select, then a second tap switches.
  Box().OnSelectSlot(0);
  EXPECT_EQ(Played(), (std::vector<std::string>{"selectItem"}));
  Box().OnSelectSlot(0);
  EXPECT_EQ(Played(), (std::vector<std::string>{"sideMenu"}));
  EXPECT_EQ(ItemDialog::itemDialogItem, Box().slots[0]->itemData);

  Tap(s().closeButton);
  EXPECT_FALSE(s().dialogPanel->activeSelf());
  EXPECT_FALSE(ItemBox::itemDialogSlot);
}

TEST_F(ItemBoxTest, TryUseItemComparesNamesAndYieldsToForceUseItem) {
  Launch();
  auto key = Spawn(N::key);
  // Nothing is selected yet, so there is no item to use.
  EXPECT_FALSE(Box().TryUseItem(key));
  GameManager::instance->forceUseItem = true;
  EXPECT_TRUE(Box().TryUseItem(key));
  // The force flag overrides the ordinary check only; the check for the close-up ignores it.
  EXPECT_FALSE(Box().TryUseItemInDialog(key));
  GameManager::instance->forceUseItem = false;

  Box().SetItem(Spawn(N::lighter));
  Box().SetItem(Spawn(N::key));  // another record of the same name
  TapSlot(0);
  EXPECT_FALSE(Box().TryUseItem(key));
  TapSlot(1);
  EXPECT_TRUE(Box().TryUseItem(key));
  // The slot was tapped just once, so this check passes on the selection alone, with no close-up
  // open.
  EXPECT_TRUE(Box().TryUseItemInDialog(key));
}

TEST_F(ItemBoxTest, AddingKeepsTheSelectionAndCoversTheNewSlot) {
  Launch();
  Box().SetItem(Spawn(N::key));
  TapSlot(0);
  Box().SetItem(Spawn(N::towel));
  EXPECT_EQ(Box().selectedSlot, Box().slots[0]);
  EXPECT_EQ(Covers(), (std::vector<bool>{false, true}));
  EXPECT_EQ(SavedItems(), R"({"target":[{"name":16},{"name":15}]})");
}

TEST_F(ItemBoxTest, ARelaunchRestoresTheSavedItemsUnselected) {
  Launch();
  Box().SetItem(Spawn(N::key));
  Box().SetItem(Spawn(N::towel));
  // A slot is selected before the relaunch to show that the selection does not come back with the
  // items.
  TapSlot(1);

  Relaunch();
  EXPECT_EQ(BoxNames(), (std::vector<N>{N::key, N::towel}));
  EXPECT_EQ(OwnedNames(), BoxNames());
  EXPECT_FALSE(Box().selectedSlot);
  EXPECT_EQ(Covers(), (std::vector<bool>{true, true}));
  // The slots show fresh catalogue records; the list keeps what was read (the name only).
  EXPECT_EQ(Box().slots[0]->itemData->sprite, ItemSprite(N::key));
  // HasItemList holds the records read from the save file, while each slot holds a newly spawned
  // one with its sprite.
  EXPECT_NE(Box().slots[0]->itemData, ItemBox::HasItemList[0]);
}

TEST_F(ItemBoxTest, ASavedNameTheCatalogueLacksIsShownEmptyAndKeptThroughRemovals) {
  Launch();
  // The records are made by hand because Spawn returns null for watermelon, which is not in the
  // catalogue.
  for (N n : {N::key, N::watermelon, N::towel})
    Box().SetItem(std::make_shared<Item>(n, nullptr, nullptr, std::vector<Angles>{}));

  Relaunch();
  // The slot falls back to None, but the owned list below still has watermelon, so the slots and
  // the list may differ here.
  EXPECT_EQ(BoxNames(), (std::vector<N>{N::key, N::None, N::towel}));
  EXPECT_EQ(OwnedNames(), (std::vector<N>{N::key, N::watermelon, N::towel}));
  Played();
  TapSlot(1);
  EXPECT_FALSE(Box().selectedSlot);  // an empty slot cannot be selected, and is silent
  EXPECT_TRUE(Played().empty());

  Box().DeleteItemInSlot(Spawn(N::key));
  EXPECT_EQ(OwnedNames(), (std::vector<N>{N::watermelon, N::towel}));
  // The save is written from the owned list, so 18, the watermelon, survives. Written from the
  // slots it would have been lost as None.
  EXPECT_EQ(SavedItems(), R"({"target":[{"name":18},{"name":15}]})");
}

TEST_F(ItemBoxTest, ABrokenSlotTemplateIsReportedAndTheItemsStayOwned) {
  Author([](GameScene& s) {
    s.AddItem(N::key);
    s.AddItem(N::towel);
    s.box->slotTemplate = nullptr;
  });
  Launch();
  Box().SetItem(Spawn(N::key));
  Box().SetItem(Spawn(N::towel));
  EXPECT_EQ(LogCount("no slotTemplate to make a slot with; key is owned but not shown"), 1u);
  // Removal works on the owned list and does not need a slot to exist for the item.
  Box().DeleteItemInSlot(Spawn(N::key));
  EXPECT_EQ(OwnedNames(), (std::vector<N>{N::towel}));
  Box().OnSelectSlot(4);
  EXPECT_EQ(LogCount("OnSelectSlot(4): the box has 0 slots; ignored"), 1u);
}

TEST_F(ItemBoxTest, TheStripScrollsWhenItHoldsMoreThanFit) {
  Author([](GameScene& s) {
    for (N n : {N::key, N::towel, N::shell, N::lighter, N::syrup, N::mix}) s.AddItem(n);
    // The fitter makes the content as wide as its slots. With pivot and anchors at the left edge,
    // an anchored x of 0 shows the first slot, and negative values scroll towards the last.
    auto* fitter = s.content->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    s.content->transform.pivot = {0, 0.5f};
    s.content->transform.anchorMin = s.content->transform.anchorMax = {0, 0.5f};
    s.viewport->AddComponent<SlotStrip>()->content = s.content;
  });
  Launch();
  auto* strip = s().viewport->GetComponent<SlotStrip>();
  for (N n : {N::key, N::towel, N::shell, N::lighter}) Box().SetItem(Spawn(n));
  // Layout needs a few frames to settle before the width can be read.
  Frames(3);
  EXPECT_EQ(strip->ScrollRange(), 0);  // 4 x 200 + 3 x 10 fits in 1080
  for (N n : {N::syrup, N::mix}) Box().SetItem(Spawn(n));
  Frames(3);
  // 6 x 200 + 5 x 10 = 1250: the newest slot is scrolled into view.
  EXPECT_FLOAT_EQ(strip->ScrollRange(), 170);
  EXPECT_FLOAT_EQ(s().content->transform.anchoredPosition.x, -170);
  // -170 + 500 would be 330, so the position is clamped at 0, the start of the strip.
  strip->ScrollBy(500);
  EXPECT_FLOAT_EQ(s().content->transform.anchoredPosition.x, 0);
  strip->ScrollBy(-60);
  EXPECT_FLOAT_EQ(s().content->transform.anchoredPosition.x, -60);
  // Four slots remain, 850 wide. The range drops to 0, and the offset of -60 has to be taken back
  // with it.
  Box().DeleteItemInSlot(Spawn(N::key));
  Box().DeleteItemInSlot(Spawn(N::towel));
  Frames(3);
  EXPECT_FLOAT_EQ(s().content->transform.anchoredPosition.x, 0);  // it fits again
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

TEST_F(GameTest, ADraggedSlotLeavesTheStripAndTheLayoutTakesItBack) {
  Author([](GameScene& s) {
    s.AddItem(Item::Name::key);
    // The component goes on the template, so the slot made from it can be dragged.
    s.slotTemplate->AddComponent<ItemDrag>();
  });
  Launch();
  ItemBox::instance->SetItem(ItemGenerator::instance->Spawn(Item::Name::key));
  // The layout has to place the slot first, or home would not be its resting position.
  Frame();
  GameObject* slot = ItemBox::instance->slots[0]->gameObject();
  const engine::Vec3 home = slot->transform.position();
  auto* row = s().content->GetComponent<engine::HorizontalLayoutGroup>();
  auto* mask = s().viewport->GetComponent<engine::Mask>();

  engine::EventSystem events(&scene());
  const Vec2 from = engine::EventSystem::CenterOf(*slot);
  events.PointerDown(from);
  EXPECT_EQ(LogCount("downnnnnnnnnnn"), 1u);
  // While the row is on it would pull the slot back into line, and the mask would hide the slot
  // outside the strip. Both are off for the length of the drag.
  EXPECT_FALSE(row->enabled());
  EXPECT_FALSE(mask->enabled());
  events.PointerMove({from.x + 40, from.y + 300});
  events.PointerMove({from.x + 50, from.y + 400});
  // The slot's centre follows the pointer in x and y, while its depth stays as it was.
  EXPECT_EQ(slot->transform.position(), (engine::Vec3{from.x + 50, from.y + 400, home.z}));
  events.PointerUp({from.x + 50, from.y + 400});
  EXPECT_TRUE(row->enabled());
  EXPECT_TRUE(mask->enabled());
  // Releasing does not move the slot itself; the re-enabled row puts it back on the next layout.
  Frame();
  EXPECT_EQ(slot->transform.position(), home);
  EXPECT_EQ(BoxNames(), std::vector<Item::Name>{Item::Name::key});  // nothing was dropped or used
}

}  // namespace
}  // namespace gametest
