// The debug start's items, in a game scene with the item box: given once the box has restored the
// saved items, whatever the order of the two in the scene.
#include <gtest/gtest.h>

#include "game_scene.h"

namespace {

class DebugItemsTest : public gametest::GameTest {
 protected:
  void AuthorDebugStart(bool debug, std::vector<Item::Name> items) {
    Author([debug, items](gametest::GameScene& s) {
      s.AddItem(Item::Name::key);
      s.AddItem(Item::Name::towel);
      s.game->debug = debug;
      s.game->maxEnableFlagID = 2;
      s.game->items = items;
    });
  }
  std::vector<Item::Name> Owned() const {
    std::vector<Item::Name> names;
    for (auto& item : ItemBox::HasItemList) names.push_back(item ? item->name : Item::Name::None);
    return names;
  }
};

TEST_F(DebugItemsTest, ADebugStartGivesTheItemsInOrderOnceEvenThoughTheBoxStartsLater) {
  AuthorDebugStart(true, {Item::Name::towel, Item::Name::key});
  Launch();
  EXPECT_EQ(Owned(), (std::vector<Item::Name>{Item::Name::towel, Item::Name::key}));
  EXPECT_EQ(s().box->slots.size(), 2u);
  EXPECT_TRUE(s().save->GetEnableFlag(2));

  Relaunch();  // a debug start wipes what the last one gave
  EXPECT_EQ(Owned(), (std::vector<Item::Name>{Item::Name::towel, Item::Name::key}));
  EXPECT_EQ(s().box->slots.size(), 2u);

  AuthorDebugStart(false, {Item::Name::towel, Item::Name::key});
  Relaunch();
  EXPECT_EQ(Owned(), (std::vector<Item::Name>{Item::Name::towel, Item::Name::key})) << "restored, not given";
}

TEST_F(DebugItemsTest, AnItemTheCatalogueLacksIsNamedInTheLog) {
  AuthorDebugStart(true, {Item::Name::watermelon});
  Launch();
  EXPECT_TRUE(engine::Log::Contains("debug item watermelon is not in the catalogue"));
  EXPECT_EQ(ItemBox::HasItemList.size(), 1u) << "the box keeps an entry without item";
}

}  // namespace
