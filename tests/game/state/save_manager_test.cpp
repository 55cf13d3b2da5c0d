/*
 * Exercises SaveManager together with the SaveData store and the save file behind it. SetUp builds
 * one manager with four new-flag entries; the tests then set flags, load, or store items and debug
 * switches through it. Results are checked in memory, in the file's bytes, or after Relaunch, when
 * the next read has to come from disk. Two probe components take the places of the hint dialog and
 * the photo scenery, so the calls that setting a flag makes on them can be counted and put in
 * order.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/scene.h"
#include "game/state/flag_observers.h"
#include "game/state/game_manager.h"
#include "game/state/save_manager.h"
#include "state_fixture.h"

namespace {

// Plays the hint dialog's part: records what setting a flag asked of it.
class HintHolderProbe : public engine::Component, public FlagHintHolder {
 public:
  // Hints are discarded when this equals the flag being set. The default 0 matches no flag that
  // can be set, because setting flag 0 does nothing.
  int heldFlag = 0;
  int discards = 0;
  int HeldHintFlag() const override { return heldFlag; }
  void DiscardBuiltHints() override { ++discards; }
};

// Scenery copy in the photo: records the calls in order, and the flag it saw at that moment.
class SceneryProbe : public engine::Component, public FlagScenery {
 public:
  // Shared by all probes of a test so the order across objects shows. It must point at a list
  // before a flag is set, since both calls dereference it unchecked.
  std::vector<std::string>* calls = nullptr;
  void Appear() override { calls->push_back(gameObject()->name + ".Appear"); }
  void Disappear() override { calls->push_back(gameObject()->name + ".Disappear"); }
};

class SaveManagerTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    auto object = std::make_unique<engine::GameObject>("SaveManager");
    save = object->AddComponent<SaveManager>();
    // Two entries share 3.0 and one sits at 3.5, so a test can tell an exact match from rounding:
    // flag 3 must switch on the first two and leave the third alone.
    save->newFlags.newflags = {{3.0f, false}, {3.0f, false}, {3.5f, false}, {4.0f, false}};
    // Only the unique_ptr changes hands; the component stays where it is on the heap, so the
    // pointer taken above remains valid.
    scene.Adopt(std::move(object));
  }

  engine::Scene scene;
  SaveManager* save = nullptr;
};

TEST_F(SaveManagerTest, ClaimsTheInstanceOnceAndASecondOneDoesNotReplaceIt) {
  // No frame has run yet, so the claim must have happened while SetUp added the component.
  EXPECT_EQ(SaveManager::instance.Get(), save);
  auto* second = scene.CreateObject("Other")->AddComponent<SaveManager>();
  EXPECT_NE(SaveManager::instance.Get(), second);
  EXPECT_EQ(SaveManager::instance.Get(), save);
}

TEST_F(SaveManagerTest, SettingFlagZeroDoesNothing) {
  auto* hints = scene.CreateObject("HintDialog")->AddComponent<HintHolderProbe>();
  save->hintDialog = hints->gameObject();
  // The probe's heldFlag is 0 as well, so handling 0 like other ids would show up as a discard.
  save->SetEnableFlag(0);
  EXPECT_FALSE(SaveFileExists());
  EXPECT_FALSE(save->GetEnableFlag(0));
  EXPECT_EQ(hints->discards, 0);
  // With nothing saved the store may not exist, so its write count is read only once it has been
  // created.
  EXPECT_FALSE(SaveData::IsCreated() && SaveData::Savedatabase().WriteCount() > 0);
}

TEST_F(SaveManagerTest, SettingAFlagSavesTheTableAndTheNewFlagsBeforeReturning) {
  save->SetEnableFlag(3);
  EXPECT_TRUE(save->GetEnableFlag(3));
  EXPECT_FALSE(save->GetEnableFlag(2));
  // The flag table and the new-flag list go out in the same single write.
  EXPECT_EQ(SaveData::Savedatabase().WriteCount(), 1u);

  Relaunch();
  Flag onDisk = SaveData::GetClass("FlagData", Flag{});
  ASSERT_EQ(onDisk.enableFlag.size(), 60u);
  EXPECT_TRUE(onDisk.enableFlag[3]);
  EXPECT_EQ(std::count(onDisk.enableFlag.begin(), onDisk.enableFlag.end(), true), 1);
  NewFlags newOnDisk = SaveData::GetClass("NewFlagData", NewFlags{});
  ASSERT_EQ(newOnDisk.newflags.size(), 4u);
  EXPECT_TRUE(newOnDisk.newflags[0].enable);
}

TEST_F(SaveManagerTest, NewFlagsFollowOnlyTheirExactFlagNumber) {
  // The lowest number among the entries not yet enabled: 3.0, 3.0, 3.5 and 4.0 give 3.0.
  EXPECT_EQ(save->GetMinEnableFlag_(), 3.0f);
  save->SetEnableFlag(3);
  EXPECT_TRUE(save->newFlags.newflags[0].enable);
  EXPECT_TRUE(save->newFlags.newflags[1].enable);
  EXPECT_FALSE(save->newFlags.newflags[2].enable);
  EXPECT_EQ(save->GetMinEnableFlag_(), 3.5f);
  save->SetEnableFlag(4);
  EXPECT_EQ(save->GetMinEnableFlag_(), 3.5f) << "3.5 never follows a flag";

  // Neither entry counts: 0 is passed over although it is unset, and 7 is already enabled. With
  // nothing left the result is -1.
  save->newFlags.newflags = {{0, false}, {7, true}};
  EXPECT_EQ(save->GetMinEnableFlag_(), -1.0f);
}

TEST_F(SaveManagerTest, LowestUnsetFlag) {
  struct Case {
    std::vector<int> set;
    int expected;
  };
  std::vector<int> all;
  for (int i = 1; i < 60; ++i) all.push_back(i);
  // With 1 to 4 and 6 set the first gap is 5; with 2 and 3 set it is still 1. With 1 to 59 set the
  // answer is 60, one past the last valid id. Index 0 is unset in each case and is still not the
  // answer.
  const Case cases[] = {{{}, 1}, {{1, 2, 3, 4, 6}, 5}, {all, 60}, {{2, 3}, 1}};
  for (const Case& c : cases) {
    save->flag = Flag{};
    for (int id : c.set) save->flag.enableFlag[static_cast<size_t>(id)] = true;
    EXPECT_EQ(save->GetMinEnableFlag(), c.expected);
  }
  save->flag.enableFlag.clear();
  EXPECT_EQ(save->GetMinEnableFlag(), 0);
}

TEST_F(SaveManagerTest, FlagIdsOutsideTheTableAreRejectedWithTheirNumber) {
  // 60 is the first id past the table, -1 would be a negative index, and 1000 lies far outside.
  for (int id : {60, -1, 1000}) {
    save->SetEnableFlag(id);
    EXPECT_EQ(LogLinesContaining("flag ID " + std::to_string(id) + " is outside 0 to 59"), 1u);
  }
  EXPECT_EQ(save->flag.enableFlag.size(), 60u) << "the table is not grown";
  EXPECT_FALSE(SaveFileExists());
  // 75 was not used in the loop above, so its log count starts from zero here.
  EXPECT_FALSE(save->GetEnableFlag(75));
  EXPECT_FALSE(save->GetEnableFlag(75));
  EXPECT_EQ(LogLinesContaining("flag ID 75"), 1u) << "a query logs once per ID, not every frame";
}

TEST_F(SaveManagerTest, HintsOfTheFlagJustSetAreDiscarded) {
  auto* hints = scene.CreateObject("HintDialog")->AddComponent<HintHolderProbe>();
  save->hintDialog = hints->gameObject();
  hints->heldFlag = 7;
  save->SetEnableFlag(8);
  EXPECT_EQ(hints->discards, 0);
  save->SetEnableFlag(7);
  EXPECT_EQ(hints->discards, 1);
  save->SetEnableFlag(7);
  EXPECT_EQ(hints->discards, 2) << "setting a set flag repeats every step";
}

TEST_F(SaveManagerTest, PhotoSceneryAtAnyDepthIsBroughtUpToDateAfterSaving) {
  std::vector<std::string> calls;
  engine::GameObject* photo = scene.CreateObject("ScreenShot");
  engine::GameObject* a = scene.CreateObject("A", photo);
  // Plain has no probe and Deep is made inactive, so the search must continue through objects
  // without scenery and include inactive ones.
  engine::GameObject* deep = scene.CreateObject("Deep", scene.CreateObject("Plain", a));
  deep->SetActive(false);
  for (engine::GameObject* o : {a, deep}) o->AddComponent<SceneryProbe>()->calls = &calls;
  save->screenShot = photo;

  save->SetEnableFlag(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Appear", "A.Disappear", "Deep.Appear", "Deep.Disappear"}));
}

TEST_F(SaveManagerTest, LoadKeepsTheAuthoredNewFlagsWhenNoneWereSaved) {
  Flag saved;
  saved.enableFlag[2] = true;
  // Only FlagData is stored; NewFlagData stays absent, which is the case under test.
  SaveData::SetClass("FlagData", saved);
  save->newFlags.newflags[3].enable = true;  // as authored
  save->Load();
  EXPECT_TRUE(save->GetEnableFlag(2));
  EXPECT_TRUE(save->newFlags.newflags[3].enable);
  EXPECT_EQ(save->newFlags.newflags.size(), 4u);

  SaveData::Clear();
  save->Load();
  EXPECT_FALSE(save->GetEnableFlag(2)) << "no FlagData: an empty table";
  EXPECT_EQ(save->flag.enableFlag.size(), 60u);
}

TEST_F(SaveManagerTest, ABrokenSavedValueKeepsACopyOfTheFileAndStartsFromTheDefault) {
  // This text breaks off inside the array and cannot be parsed. The item value below is valid
  // JSON, but its name is text where a saved item holds a number.
  SaveData::SetString("FlagData", "{\"enableFlag\":[true,");
  SaveData::SetString("ItemData", "{\"target\":[{\"name\":\"key\"}]}");
  ASSERT_TRUE(SaveData::Save());
  // Taken before Load, because the copy must hold the file as it was before any default replaced
  // the broken values.
  const std::string before = ReadBytes(SavePath());
  save->Load();
  EXPECT_EQ(save->flag.enableFlag.size(), 60u);
  EXPECT_TRUE(save->LoadItemData().empty());
  auto copies = FilesContaining(".broken-");
  ASSERT_FALSE(copies.empty());
  EXPECT_EQ(ReadBytes(dir + "/" + copies[0]), before);
  EXPECT_EQ(LogLinesContaining("saved value \"FlagData\""), 1u);
  EXPECT_EQ(LogLinesContaining("saved value \"ItemData\""), 1u);
}

TEST_F(SaveManagerTest, AShortSavedTableIsExtendedSoEveryValidIdHasAnEntry) {
  // Two stored entries are kept and the rest is filled up to 60. Without that, setting flag 59
  // below would index past the end.
  SaveData::SetString("FlagData", R"({"enableFlag":[false,true]})");
  save->Load();
  ASSERT_EQ(save->flag.enableFlag.size(), 60u);
  EXPECT_TRUE(save->GetEnableFlag(1));
  save->SetEnableFlag(59);
  EXPECT_TRUE(save->GetEnableFlag(59));
}

TEST_F(SaveManagerTest, ItemsAreSavedByNameAndReadBack) {
  auto key = std::make_shared<Item>();
  key->name = Item::Name::key;
  auto towel = std::make_shared<Item>();
  towel->name = Item::Name::towel;
  save->SaveItemData({key, towel});
  // Names are stored as their enum numbers, key as 16 and towel as 15, in list order. Renumbering
  // Item::Name would therefore change what existing saves mean.
  EXPECT_EQ(SaveData::GetString("ItemData", ""), R"({"target":[{"name":16},{"name":15}]})");
  Relaunch();
  auto items = save->LoadItemData();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->name, Item::Name::key);
  EXPECT_EQ(items[1]->name, Item::Name::towel);
  SaveData::Clear();
  EXPECT_TRUE(save->LoadItemData().empty());
}

TEST_F(SaveManagerTest, DebugSwitchesGoThroughThePreferenceStore) {
  auto* game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
  game->forceCorrect = true;
  game->openAllHints = true;
  save->SaveDebugData();
  EXPECT_EQ(
      engine::Prefs::All(),
      (std::map<std::string, int>{{"DebugTouch", 0}, {"ForceCorrect", 1}, {"ForceUseItem", 0}, {"OpenAllHints", 1}}));

  engine::Prefs::DeleteAll();
  // forceCorrect is still true from above, so the false expected below can come only from this
  // stored 2, not from a skipped key.
  engine::Prefs::SetInt("ForceCorrect", 2);
  engine::Prefs::SetInt("ForceUseItem", 1);
  game->debugTouch = true;  // its key is missing: the current value stays
  save->LoadDebugData();
  EXPECT_FALSE(game->forceCorrect) << "only 1 is true";
  EXPECT_TRUE(game->forceUseItem);
  EXPECT_TRUE(game->openAllHints);
  EXPECT_TRUE(game->debugTouch);
}

// The golden save file: what the code writes for a known store, byte for byte, and what a fresh
// store reads from it. Set ESCAPE_UPDATE_GOLDEN=1 to rewrite the fixture after a deliberate change
// of the format.
TEST_F(SaveManagerTest, GoldenSaveFile) {
  const std::string golden = std::string(ESCAPE_TEST_FIXTURES) + "/game_state/golden.savedata.json";
  for (int id : {1, 2, 3}) save->SetEnableFlag(id);
  auto shell = std::make_shared<Item>();
  shell->name = Item::Name::shell;
  // Its name is left at the default; it must come back as None and not be dropped from the list.
  auto none = std::make_shared<Item>();
  save->SaveItemData({shell, none});
  SaveData::SetString("Rotate_3", "0213");
  const std::string memo = "line one\nsaid \"hi\" at C:\\beach\\house";
  SaveData::SetString("memo", memo);
  ASSERT_TRUE(SaveData::Save());

  const std::string written = ReadBytes(SavePath());
  // Rewriting comes before the comparison, so with the variable set the next check compares
  // against the bytes just written.
  if (std::getenv("ESCAPE_UPDATE_GOLDEN")) WriteBytes(golden, written);
  EXPECT_EQ(written, ReadBytes(golden));
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. The prefix is the UTF-8 byte order mark followed by the keys in the order they were
  // first stored.
  ASSERT_EQ(
      written.rfind(
          "\xEF\xBB\xBF{\"keys\":[\"FlagData\",\"NewFlagData\",\"ItemData\",\"Rotate_3\",\"memo\"],\"values\":[", 0),
      0u);
  EXPECT_EQ(written.find('\n'), std::string::npos) << "one compact line";

  // A fresh process start reading the fixture (a copy: the fixture itself is never touched).
  Relaunch();
  // The fixture's bytes replace this test's own file before the store is next asked for, so the
  // values below come from the fixture.
  std::filesystem::remove(SavePath());
  WriteBytes(SavePath(), ReadBytes(golden));
  SaveData::SaveDataBase& fresh = SaveData::Savedatabase();
  EXPECT_EQ(fresh.GetString("memo", ""), memo);
  EXPECT_EQ(fresh.GetString("Rotate_3", ""), "0213");
  Flag flags = fresh.GetClass("FlagData", Flag{});
  EXPECT_EQ(std::count(flags.enableFlag.begin(), flags.enableFlag.end(), true), 3);
  EXPECT_TRUE(flags.enableFlag[1] && flags.enableFlag[2] && flags.enableFlag[3]);
  NewFlags newFlags = fresh.GetClass("NewFlagData", NewFlags{});
  ASSERT_EQ(newFlags.newflags.size(), 4u);
  EXPECT_TRUE(newFlags.newflags[0].enable && newFlags.newflags[1].enable);
  EXPECT_EQ(newFlags.newflags[2].flagID, 3.5f);
  auto items = fresh.GetList("ItemData", std::vector<std::shared_ptr<Item>>{});
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->name, Item::Name::shell);
  EXPECT_EQ(items[1]->name, Item::Name::None);
}

}  // namespace
