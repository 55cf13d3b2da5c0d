// Multi-item placement: the selected item fills an empty position of a Sort as its piece; every
// other tap is the puzzle's own. Taps go through the real hit-testing of the scene.
#include "game/items/sort_item.h"
#include "engine/ui/button.h"
#include "game/puzzles/answer_action.h"
#include "game/puzzles/sort.h"
#include "game_scene.h"

namespace gametest {
namespace {

using N = Item::Name;

constexpr int SHELL_FLAG = 20;
constexpr int DUCK_FLAG = 21;

// A Sort of three positions, "201" after nothing, with a SortItem on a child that takes the
// positions' taps: the shell becomes piece 3, the duck piece 1.
class SortItemTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Author([this](GameScene& s) {
      s.managers->AddComponent<AnswerAction>();
      for (N n : {N::shell, N::duck, N::key}) s.AddItem(n);
      GameObject* o = Add(s.View("1"), "Tiles", {0, 200}, {800, 300});
      sort_ = o->AddComponent<Sort>();
      sort_->answer = "123";
      sort_->nows = {2, 0, 0};
      sort_->duration = 0.2f;
      GameObject* placer = Add(o, "Placer");
      item_ = placer->AddComponent<SortItem>();
      item_->useItemNames = {N::shell, N::duck};
      item_->itemIndexes = {3, 1};
      item_->enableFlagIDs = {SHELL_FLAG, DUCK_FLAG};
      const auto pictures = std::vector<std::shared_ptr<engine::Sprite>>{ItemSprite(N::duck), ItemSprite(N::lighter),
                                                                         ItemSprite(N::shell)};
      places_.clear();
      for (int i = 0; i < 3; ++i) {
        GameObject* place = Add(o, "Place" + std::to_string(i), {-250.0f + 250.0f * float(i), 0}, {200, 200});
        place->AddComponent<engine::Image>();
        place->AddComponent<engine::Button>()->onClick.AddListener([ref = engine::Ref<SortItem>(item_), i] {
          if (ref) ref->UseSortItem(i);
        });
        places_.push_back(place);
        GameObject* piece = Add(o, "Piece" + std::to_string(i), {-250.0f + 250.0f * float(i), 0}, {180, 180});
        auto* image = piece->AddComponent<engine::Image>();
        image->raycastTarget = false;
        sort_->images.push_back(image);
        sort_->spriteArray.push_back({pictures});
      }
      if (tweak_) tweak_(s);
    });
  }

  void Start(std::vector<N> owned) {
    Launch();
    for (N n : owned) s().box->SetItem(s().generator->Spawn(n));
    Frame();
    Played();
  }
  void Select(N name) {
    for (size_t i = 0; i < BoxNames().size(); ++i)
      if (BoxNames()[i] == name) TapSlot(int(i));
    Played();
  }
  float Alpha(int n) const { return sort_->images[size_t(n)]->color.a; }

  Sort* sort_ = nullptr;
  SortItem* item_ = nullptr;
  std::vector<GameObject*> places_;
  std::function<void(GameScene&)> tweak_;
};

TEST_F(SortItemTest, TheShellFadesInAsPieceThreeAndIsUsedUp) {
  Start({N::shell, N::duck});
  Select(N::shell);
  Tap(places_[2]);

  EXPECT_EQ(sort_->nows, (std::vector<int>{2, 0, 3}));
  EXPECT_EQ(sort_->images[2]->sprite, sort_->spriteArray[2].sprites[2]);
  EXPECT_EQ(Played(), std::vector<std::string>{"setItem"});
  EXPECT_TRUE(PanelUp());
  Seconds(SortItem::FADE_TIME - 1.0 / 60);
  EXPECT_LT(Alpha(2), 1);
  EXPECT_FALSE(Flag(SHELL_FLAG));
  EXPECT_TRUE(PanelUp());

  Frame();  // 0.7 s: the fade ends and the placement completes
  EXPECT_EQ(Alpha(2), 1);
  EXPECT_TRUE(Flag(SHELL_FLAG));
  EXPECT_FALSE(Flag(DUCK_FLAG));
  EXPECT_EQ(OwnedNames(), std::vector<N>{N::duck});
  EXPECT_EQ(SaveData::GetString(sort_->SaveKey(), ""), "203");
  EXPECT_EQ(Played(), std::vector<std::string>{"correct"});
  EXPECT_FALSE(PanelUp());
  EXPECT_EQ(LogCount("入力:203"), 1u);  // checked like any swap (and not solved)
}

// Taps that are not placements: nothing, or the puzzle's own lift and drop, and no item is used.
struct OtherTap {
  const char* name;
  N selected;
  std::vector<int> taps;
  std::vector<int> nows;
  int lifted;
};
void PrintTo(const OtherTap& c, std::ostream* os) { *os << c.name; }
class SortItemOtherTapTest : public SortItemTest, public ::testing::WithParamInterface<OtherTap> {};

TEST_P(SortItemOtherTapTest, GoesToThePuzzleAndUsesNoItem) {
  const OtherTap& c = GetParam();
  Start({N::shell, N::key});
  Select(c.selected);
  for (int n : c.taps) {
    Tap(places_[size_t(n)]);
    Seconds(0.3);
  }
  EXPECT_EQ(sort_->nows, c.nows);
  EXPECT_EQ(sort_->lifted(), c.lifted);
  EXPECT_FALSE(Flag(SHELL_FLAG));
  EXPECT_EQ(OwnedNames(), (std::vector<N>{N::shell, N::key}));
  EXPECT_FALSE(PanelUp());
}

INSTANTIATE_TEST_SUITE_P(
    Taps, SortItemOtherTapTest,
    ::testing::Values(OtherTap{"KeyIsNotPlaceable", N::key, {2}, {2, 0, 0}, -1},
                      OtherTap{"HeldPositionLifts", N::shell, {0}, {2, 0, 0}, 0},
                      OtherTap{"LiftedPieceDropsIntoTheEmptyPosition", N::shell, {0, 2}, {0, 0, 2}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Lists that do not reach the entry a placement needs: one line naming the entry, nothing placed,
// the panel never raised.
struct MissingEntry {
  const char* name;
  void (*breakIt)(SortItem&);
  const char* line;
};
void PrintTo(const MissingEntry& c, std::ostream* os) { *os << c.name; }
class SortItemMissingEntryTest : public SortItemTest, public ::testing::WithParamInterface<MissingEntry> {};

TEST_P(SortItemMissingEntryTest, IsLoggedAndNothingIsPlaced) {
  const MissingEntry& c = GetParam();
  tweak_ = [this, &c](GameScene&) { c.breakIt(*item_); };
  Start({N::shell});
  Select(N::shell);
  Tap(places_[2]);
  Seconds(1);
  EXPECT_EQ(LogCount(c.line), 1u);
  EXPECT_EQ(sort_->nows, (std::vector<int>{2, 0, 0}));
  EXPECT_FALSE(PanelUp());
  EXPECT_EQ(OwnedNames(), std::vector<N>{N::shell});
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SortItemMissingEntryTest,
    ::testing::Values(MissingEntry{"ItemIndexesShort", [](SortItem& p) { p.itemIndexes.clear(); },
                                   "SortItem CanvasGame/Rooms/Wall1/1/Tiles/Placer: itemIndexes[0] does not exist"},
                      MissingEntry{"EnableFlagIDsShort", [](SortItem& p) { p.enableFlagIDs.clear(); },
                                   "enableFlagIDs[0] does not exist"},
                      MissingEntry{"PieceWithoutPicture",
                                   [](SortItem& p) {
                                     p.itemIndexes = {7, 1};
                                   },
                                   "spriteArray[2].sprites[6] does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

// The puzzle destroyed while the piece fades in: the player still gets the screen back.
TEST_F(SortItemTest, ThePanelComesDownWhenThePuzzleGoesMidFade) {
  Start({N::shell});
  Select(N::shell);
  Tap(places_[2]);
  ASSERT_TRUE(PanelUp());
  scene().Destroy(sort_->gameObject());
  Seconds(1);
  EXPECT_FALSE(PanelUp());
  EXPECT_FALSE(Flag(SHELL_FLAG));
}

}  // namespace
}  // namespace gametest
