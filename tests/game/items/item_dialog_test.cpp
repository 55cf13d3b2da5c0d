// The close-up dialog: opening with the item's picture, its touch group and the close control,
// turning one way to an alternative view, closing, and switching to a received item.
#include "game_scene.h"

namespace gametest {
namespace {

using N = Item::Name;

// Opens, turns and closes the close-up dialog and checks its picture, touch groups and inputs.
// SetUp authors three kinds of item and launches: a memo whose other side has its own picture and
// touch group, a bottle whose other view has only an input, and a key with no other view. Items
// reach the dialog through the box with OpenFromBox or directly through OpenDialog. ChangeAngle
// and CloseDialog then act on the item held in the static itemDialogItem.
class ItemDialogTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Author([this](GameScene& s) {
      memoFront = s.AddItemTouch("MemoFront");
      memoBack = s.AddItemTouch("MemoBack");
      bottleInput = gametest::Add(s.itemInputs, "BottleDial", {0, 0}, {300, 300});
      bottleInput->SetActive(false);
      Item memo(N::hint, ItemSprite(N::hint), memoFront, {});
      memo.angles.push_back({ItemSprite(N::towel), memoBack, nullptr});
      s.catalogue->itemList.push_back(memo);
      Item bottle(N::bottle, ItemSprite(N::bottle), nullptr, {});
      // Picture and touch group are left null, so turning the bottle can only switch on its input.
      bottle.angles.push_back({nullptr, nullptr, bottleInput});
      s.catalogue->itemList.push_back(bottle);
      s.AddItem(N::key);
    });
    Launch();
  }
  engine::Image* Picture() const { return s().dialogImage->GetComponent<engine::Image>(); }
  ItemDialog& Dialog() const { return *ItemDialog::instance; }
  void OpenFromBox(int slot) {
    // The tap selects the slot. The call after it counts as the second tap, which opens the
    // close-up.
    TapSlot(slot);
    ItemBox::instance->OnSelectSlot(slot);
  }

  GameObject* memoFront = nullptr;
  GameObject* memoBack = nullptr;
  GameObject* bottleInput = nullptr;
};

TEST_F(ItemDialogTest, TurningShowsTheOtherSideUntilTheDialogOpensAgain) {
  ItemBox::instance->SetItem(ItemGenerator::instance->Spawn(N::hint));
  OpenFromBox(0);
  EXPECT_TRUE(s().dialogPanel->activeSelf());
  EXPECT_TRUE(s().closeButton->activeSelf());
  EXPECT_EQ(Picture()->sprite, ItemSprite(N::hint));
  EXPECT_TRUE(memoFront->activeSelf());
  EXPECT_FALSE(memoBack->activeSelf());

  Dialog().ChangeAngle();
  EXPECT_EQ(Picture()->sprite, ItemSprite(N::towel));
  EXPECT_FALSE(memoFront->activeSelf());
  EXPECT_TRUE(memoBack->activeSelf());

  Tap(s().closeButton);
  // Closing hides the touch group of the side on show, here the back, not just the front one.
  EXPECT_FALSE(memoBack->activeSelf());
  // The dialog was closed on the back, but opening it again starts from the front.
  OpenFromBox(0);
  EXPECT_EQ(Picture()->sprite, ItemSprite(N::hint));
  EXPECT_TRUE(memoFront->activeSelf());
  EXPECT_FALSE(memoBack->activeSelf());
}

TEST_F(ItemDialogTest, AnAlternativeViewWithOnlyAnInputKeepsThePictureAndClosingHidesTheInput) {
  ItemBox::instance->SetItem(ItemGenerator::instance->Spawn(N::bottle));
  OpenFromBox(0);
  Dialog().ChangeAngle();
  EXPECT_EQ(Picture()->sprite, ItemSprite(N::bottle));
  EXPECT_TRUE(bottleInput->activeSelf());
  Dialog().CloseDialog();
  EXPECT_FALSE(bottleInput->activeSelf());
  EXPECT_FALSE(s().dialogPanel->activeSelf());
  EXPECT_EQ(ItemDialog::itemDialogItem->name, N::bottle);  // kept after closing
}

TEST_F(ItemDialogTest, OpeningForAnotherItemWhileOpenReplacesTheContent) {
  ItemBox::instance->SetItem(ItemGenerator::instance->Spawn(N::hint));
  OpenFromBox(0);
  auto key = ItemGenerator::instance->Spawn(N::key);
  // This bypasses the box, so the dialog changes its item without any slot being selected for it.
  Dialog().OpenDialog(key);
  EXPECT_TRUE(s().dialogPanel->activeSelf());
  EXPECT_EQ(ItemDialog::itemDialogItem, key);
  EXPECT_EQ(Picture()->sprite, ItemSprite(N::key));
  // The memo's touch group must go with its picture, or it could still take taps over the key.
  EXPECT_FALSE(memoFront->activeSelf());
}

TEST_F(ItemDialogTest, NoItemAndNoAlternativeViewAreReportedAndChangeNothing) {
  Dialog().OpenDialog(nullptr);
  EXPECT_FALSE(s().dialogPanel->activeSelf());
  EXPECT_EQ(LogCount("OpenDialog without an item"), 1u);
  Dialog().OpenDialog(ItemGenerator::instance->Spawn(N::key));
  Dialog().ChangeAngle();
  // The key has no angles, so the turn leaves its picture in place and logs one line.
  EXPECT_EQ(Picture()->sprite, ItemSprite(N::key));
  EXPECT_EQ(LogCount("ChangeAngle: the shown item has no alternative view"), 1u);
}

}  // namespace
}  // namespace gametest
