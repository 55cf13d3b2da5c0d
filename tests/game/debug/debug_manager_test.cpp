// The author's panel in a game scene: its lines, the jump to a progress point, the item grant and
// the four switches that outlive a launch.
#include "game/debug/debug_manager.h"
#include "engine/platform/prefs.h"
#include "game/puzzles/answer.h"
#include "game/rooms/fade_manager.h"
#include "game_scene.h"

namespace gametest {
namespace {

using N = Item::Name;

// The panel's controls, as the stage's prefab lays them out (hidden until F1).
DebugManager* AddPanel(GameScene& s) {
  GameObject* panel = Add(s.canvas, "DebugPanel", {0, 0}, {1080, 1920});
  // The component sits on the managers object and not on the panel, so hiding the panel does not
  // deactivate the code that has to show it again.
  auto* debug = s.managers->AddComponent<DebugManager>();
  debug->panel = panel;
  auto line = [&](const char* name, float y) {
    return Add(panel, name, {0, y}, {900, 80})->AddComponent<engine::Text>();
  };
  debug->backID = line("BackID", 800);
  debug->flagID = line("FlagID", 700);
  debug->answerNeedFlagID = line("NeedFlagID", 600);
  auto toggle = [&](const char* name, float y) {
    GameObject* o = Add(panel, name, {0, y}, {160, 160});
    o->AddComponent<engine::Image>();
    auto* box = o->AddComponent<engine::Checkbox>();
    box->graphic = Add(o, "Tick", {0, 0}, {120, 120})->AddComponent<engine::Image>();
    return box;
  };
  debug->forceCorrectToggle = toggle("ForceCorrect", 400);
  debug->forceUseItemToggle = toggle("ForceUseItem", 200);
  debug->openAllHintsToggle = toggle("OpenAllHints", 0);
  debug->debugTouchToggle = toggle("DebugTouch", -200);
  GameObject* field = Add(panel, "Jump", {0, -400}, {400, 120});
  field->AddComponent<engine::Image>();
  auto* input = field->AddComponent<engine::InputField>();
  input->contentType = engine::InputField::ContentType::IntegerNumber;
  debug->inputEnableFlagID = input;
  GameObject* items = Add(panel, "Items", {0, -600}, {400, 120});
  items->AddComponent<engine::Image>();
  auto* dropdown = items->AddComponent<engine::Dropdown>();
  dropdown->captionText = Add(items, "Label", {0, 0}, {380, 100})->AddComponent<engine::Text>();
  debug->inputGetItem = dropdown;
  // Hidden last, once all controls are in place, so a launch starts with the panel closed.
  panel->SetActive(false);
  return debug;
}

class DebugManagerTest : public GameTest {
 protected:
  // Looked up anew on each use, because a relaunch builds a new scene and a kept pointer would
  // belong to the old one.
  DebugManager* panel() const { return DebugManager::instance.Get(); }
  void Jump(const std::string& typed) {
    // The text is put in without a change notification, so the jump happens only through the
    // explicit call below and not twice.
    panel()->inputEnableFlagID->SetTextWithoutNotify(typed);
    panel()->ApplyEnableFlagID();
  }
};

TEST_F(DebugManagerTest, TheLinesShowTheViewTheRunOfFlagsAndThePuzzlesNeeds) {
  Author([](GameScene& s) {
    AddPanel(s);
    s.View("2a")->AddComponent<Answer>()->needFlagIDs = {4, 7};
    s.View("2ab")->AddComponent<Answer>();
  });
  Launch();
  // The gap at 4 is the point: the line shows the unbroken run from flag 1, which is 3, and
  // neither the highest flag (5) nor the number of flags set (4).
  for (int id : {1, 2, 3, 5}) SaveManager::instance->SetEnableFlag(id);
  Frame();
  EXPECT_EQ(panel()->flagID->text, "Flag:3");
  EXPECT_EQ(panel()->backID->text, "Back_1");
  EXPECT_FALSE(panel()->answerNeedFlagID->gameObject()->activeSelf());

  struct Case {
    const char* view;
    const char* line;  // null: hidden
  };
  // One view with needs, one whose puzzle lists none, and one without a puzzle. Only the last
  // hides the line; an empty list still shows it.
  for (const Case& c : {Case{"2a", "NeedFlag:4,7"}, Case{"2ab", "NeedFlag:未設定"}, Case{"2b", nullptr}}) {
    Room::instance->Warp(c.view);
    Frame();
    EXPECT_EQ(panel()->backID->text, std::string("Back_") + c.view);
    EXPECT_EQ(panel()->answerNeedFlagID->gameObject()->activeSelf(), c.line != nullptr) << c.view;
    if (c.line) {
      EXPECT_EQ(panel()->answerNeedFlagID->text, c.line);
    }
  }
}

TEST_F(DebugManagerTest, AJumpReplacesTheWholeProgressAndReloadsTheStage) {
  struct Case {
    const char* typed;
    int flagsSet;  // flags 1..n set afterwards; -1: nothing changed
  };
  // Empty text counts as 0. 59 is the last flag that is accepted, and 60 is the first that is
  // refused.
  for (const Case& c : {Case{"", 0}, Case{"0", 0}, Case{"5", 5}, Case{"59", 59}, Case{"60", -1}}) {
    Author([](GameScene& s) {
      AddPanel(s);
      s.AddItem(N::shell);
    });
    Launch();
    // Progress that the jump must wipe out: after a jump to 5, flag 9 has to be off again and the
    // shell gone. The refused jump must keep both.
    SaveManager::instance->SetEnableFlag(9);
    ItemBox::instance->SetItem(ItemGenerator::instance->Spawn(N::shell));
    engine::Log::Clear();
    // A static that outlives the scene, so it is cleared here; otherwise the check below could
    // pass on what was set earlier.
    FadeManager::isFadeOut = false;
    Jump(c.typed);
    if (c.flagsSet < 0) {
      EXPECT_EQ(LogCount("no jump: \"60\" is not a flag from 0 to 59"), 1u);
      EXPECT_FALSE(FadeManager::isFadeOut);
      EXPECT_TRUE(Flag(9));
      EXPECT_EQ(OwnedNames(), std::vector<N>{N::shell});
    } else {
      EXPECT_TRUE(FadeManager::isFadeOut) << c.typed;
      // For a jump to 5 this asks for flags 1 to 5 on and each later one off, so both a missing
      // flag and a leftover one are found.
      for (int id = 1; id < Flag::FLAG_COUNT; ++id) EXPECT_EQ(Flag(id), id <= c.flagsSet) << c.typed << " " << id;
      // What is on disk is the new progress alone: no item survives the jump.
      Relaunch();
      EXPECT_TRUE(OwnedNames().empty()) << c.typed;
      // After a jump to 5 this reads flag 5 back from disk. After a jump to 0 it reads flag 0,
      // which must be off.
      EXPECT_EQ(Flag(c.flagsSet), c.flagsSet > 0);
    }
    // Each case launches anew, so the scene and the process state have to be torn down before the
    // next one is authored.
    EndScene();
    ResetProcess();
  }
}

TEST_F(DebugManagerTest, TheGrantGivesTheChosenItemAndTheSwitchesOutliveALaunch) {
  Author([](GameScene& s) {
    AddPanel(s);
    s.AddItem(N::shell);
    s.AddItem(N::key);
  });
  Launch();
  EXPECT_EQ(panel()->inputGetItem->options, (std::vector<std::string>{"shell", "key"}));
  // The options follow the order in which the items were added, so index 1 is the key.
  panel()->inputGetItem->SetValue(1);
  panel()->GetItem();
  EXPECT_EQ(OwnedNames(), std::vector<N>{N::key});

  // The panel must be open before the taps, as its boxes are hidden until then.
  panel()->TogglePanel();
  EXPECT_TRUE(panel()->panel->activeSelf());
  Tap(panel()->forceCorrectToggle.Get());
  Tap(panel()->debugTouchToggle.Get());
  // The toggles are bound to the panel's operations in the prefab; here the test calls them.
  panel()->ToggleForceCorrect();
  panel()->ToggleDebugTouch();
  EXPECT_TRUE(GameManager::instance->forceCorrect);
  EXPECT_EQ(engine::Prefs::GetInt("ForceCorrect", 0), 1);

  Relaunch();
  EXPECT_TRUE(GameManager::instance->forceCorrect);
  EXPECT_TRUE(GameManager::instance->debugTouch);
  // The two switches that were not tapped are checked too, so that storing one under another's key
  // would show.
  EXPECT_FALSE(GameManager::instance->forceUseItem);
  EXPECT_TRUE(panel()->forceCorrectToggle->isOn);
  EXPECT_TRUE(panel()->debugTouchToggle->isOn);
  EXPECT_FALSE(panel()->openAllHintsToggle->isOn);
  EXPECT_FALSE(panel()->panel->activeSelf());  // never opens by itself
}

}  // namespace
}  // namespace gametest
