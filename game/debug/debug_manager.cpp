/*
 * Runs the debug panel in the game scene. Start has the save manager load the stored switches,
 * copies GameManager's values to the checkboxes and fills the item dropdown; after that the four
 * Toggle methods copy the other way, from checkbox to GameManager, and save. Update polls F1 and
 * rewrites the view and flag readouts when their values change. A flag jump rewrites the saved
 * progress and reloads the stage, while GetItem turns a dropdown position back into a catalogue
 * entry and so depends on the order in which Start filled the list.
 */
#include "game/debug/debug_manager.h"

#include <charconv>
#include <string>

#include "engine/core/problem.h"
#include "engine/core/scene.h"
#include "engine/data/enum_names.h"
#include "engine/data/type_registry.h"
#include "engine/platform/input.h"
#include "game/items/item_box.h"
#include "game/items/item_generator.h"
#include "game/items/item_list_entity.h"
#include "game/puzzles/answer.h"
#include "game/rooms/fade_manager.h"
#include "game/rooms/room.h"
#include "game/shared/flag.h"
#include "game/shared/scene_numbers.h"
#include "game/state/game_manager.h"
#include "game/state/save_data.h"
#include "game/state/save_manager.h"
#include "game/state/save_transaction.h"
#include "game/touch/touch_manager.h"

ESCAPE_REGISTER_COMPONENT(DebugManager);

namespace {

// The last entry of the room's activeList counts as the view in front. Null when there is no room
// or nothing is active, so callers must test the result.
engine::GameObject* FrontView() {
  const Room* room = Room::instance.Get();
  if (!room || room->activeList.empty()) return nullptr;
  return room->activeList.back().Get();
}

// The overlay follows the switch at once: every touch target of the scene repaints itself (on: by
// its flags; off: transparent again), the hidden ones included, so a view opened later is right.
void RepaintTouchTargets(engine::Scene* scene) {
  if (!scene) return;
  for (const auto& root : scene->roots())
    for (TouchManager* target : root->GetComponentsInChildren<TouchManager>(true)) target->DebugTouch();
}

void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
  if (engine::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}

}  // namespace

void DebugManager::Awake() {
  ClaimInstance(this);
  // The overlay's frame picture is the panel's to give.
  if (debugTouchSprite) TouchManager::debugTouchSprite = debugTouchSprite;
}

void DebugManager::Start() {
  const GameManager* settings = GameManager::instance.Get();
  const bool safeArea = settings && settings->showSafeArea;
  for (const auto& frame : safeAreas)
    if (engine::GameObject* o = frame.Get()) o->SetActive(safeArea);
  if (engine::GameObject* button = debugSettingsButton.Get()) button->SetActive(true);

  // Must come before the checkboxes are filled below: they copy what GameManager holds at that
  // moment, and would otherwise show the values from before the load.
  if (SaveManager* save = SaveManager::instance.Get()) save->LoadDebugData();
  if (settings) {
    const std::pair<const engine::Ref<engine::Checkbox>*, bool> toggles[] = {
        {&forceCorrectToggle, settings->forceCorrect},
        {&forceUseItemToggle, settings->forceUseItem},
        {&openAllHintsToggle, settings->openAllHints},
        {&debugTouchToggle, settings->debugTouch}};
    // Set without notifying, so that filling the boxes does not run the handlers bound to them,
    // which would store the switches again.
    for (auto [toggle, on] : toggles)
      if (engine::Checkbox* box = toggle->Get()) box->SetIsOnWithoutNotify(on);
    // The touch targets painted themselves when they started, before the stored switch was read.
    if (settings->debugTouch) RepaintTouchTargets(scene());
  }

  // Options keep the catalogue's order with None left out: a catalogue of None, A, B gives A at
  // position 0 and B at 1. GetItem adds the one back, which fits only while None is the first
  // entry and appears nowhere else.
  if (engine::Dropdown* items = inputGetItem.Get()) {
    std::vector<std::string> names;
    if (const ItemListEntity* catalogue = ItemListEntity::instance.Get())
      for (const Item& item : catalogue->itemList)
        if (item.name != Item::Name::None) names.push_back(engine::EnumNames<Item::Name>::Name(item.name));
    items->ClearOptions();
    items->AddOptions(names);
    items->RefreshShownValue();
  }
  CheckAnswerNeedFlagID();
}

void DebugManager::Update() {
  if (engine::Input::GetKeyDown(engine::Key::F1)) TogglePanel();
  // Rebuilt only when what they show changes: a steady frame allocates nothing.
  engine::GameObject* view = FrontView();
  // The empty test forces the first write when there is no view: shownView_ starts null too, so
  // the comparison alone would see no change.
  if (engine::Text* text = backID.Get(); text && (view != shownView_.Get() || text->text.empty())) {
    shownView_ = view;
    text->text = "Back_" + (view ? view->name : std::string());
  }
  if (engine::Text* text = flagID.Get())
    if (const SaveManager* save = SaveManager::instance.Get()) {
      // One below the lowest flag not yet set: with flags 1 to 4 set and 5 missing this is 4, even
      // if 7 is set as well. shownFlag_ starts at -1, so a new game's 0 still gets written.
      const int last = save->GetMinEnableFlag() - 1;
      if (last != shownFlag_) {
        shownFlag_ = last;
        text->text = "Flag:" + std::to_string(last);
      }
    }
}

void DebugManager::TogglePanel() {
  if (engine::GameObject* o = panel.Get()) o->SetActive(!o->activeSelf());
}

// Looks for the Answer on the view object itself, not on its children. Update does not call this,
// so the line stays as it is until the next call.
void DebugManager::CheckAnswerNeedFlagID() {
  engine::GameObject* view = FrontView();
  const Answer* puzzle = view ? view->GetComponent<Answer>() : nullptr;
  if (!puzzle) {
    SetShown(answerNeedFlagID, false);
    return;
  }
  std::string line = "NeedFlag:";
  if (puzzle->needFlagIDs.empty()) line += "未設定";
  // Flags 3 and 7 give "NeedFlag:3,7".
  for (size_t i = 0; i < puzzle->needFlagIDs.size(); ++i)
    line += (i ? "," : "") + std::to_string(puzzle->needFlagIDs[i]);
  if (engine::Text* text = answerNeedFlagID.Get()) text->text = line;
  SetShown(answerNeedFlagID, true);
}

// The setting is a reference into GameManager and is changed before the save, so the new value is
// the one stored. Without a checkbox the setting keeps its value, and the save still runs.
void DebugManager::ApplySwitch(const engine::Ref<engine::Checkbox>& toggle, bool& setting) {
  if (const engine::Checkbox* box = toggle.Get()) setting = box->isOn;
  if (SaveManager* save = SaveManager::instance.Get()) save->SaveDebugData();
}

void DebugManager::ToggleForceCorrect() {
  if (GameManager* g = GameManager::instance.Get()) ApplySwitch(forceCorrectToggle, g->forceCorrect);
}
void DebugManager::ToggleForceUseItem() {
  if (GameManager* g = GameManager::instance.Get()) ApplySwitch(forceUseItemToggle, g->forceUseItem);
}
void DebugManager::ToggleOpenAllHints() {
  if (GameManager* g = GameManager::instance.Get()) ApplySwitch(openAllHintsToggle, g->openAllHints);
}
void DebugManager::ToggleDebugTouch() {
  if (GameManager* g = GameManager::instance.Get()) ApplySwitch(debugTouchToggle, g->debugTouch);
  // Comes after ApplySwitch because the targets repaint by the switch's new value.
  RepaintTouchTargets(scene());
}

void DebugManager::ApplyEnableFlagID() {
  const engine::InputField* field = inputEnableFlagID.Get();
  const std::string typed = field ? field->text : std::string();
  int n = 0;
  if (!typed.empty()) {
    auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), n);
    // The whole text must be a number: "12a" stops at the a and is refused, and so is a leading
    // space or plus sign. A number too large for int comes back as an error, and "-1" parses but
    // fails the range test.
    if (error != std::errc() || end != typed.data() + typed.size() || n < 0 || n >= Flag::FLAG_COUNT) {
      // Ignoring it silently would look like a jump that did not take.
      engine::ReportProblem(
          *this, "no jump: \"" + typed + "\" is not a flag from 0 to " + std::to_string(Flag::FLAG_COUNT - 1));
      return;
    }
  }
  {
    // One write of the new progress alone: a kill before the stage reloads must not bring the old
    // items and puzzle states back.
    SaveTransaction jump;
    // The order matters: Load after Clear brings the running state in line with the emptied save,
    // and only then are flags 1 to n set on top. With n at 0 nothing is set, which leaves a new
    // game.
    SaveData::Clear();
    if (SaveManager* save = SaveManager::instance.Get()) save->Load();
    if (n > 0)
      if (GameManager* settings = GameManager::instance.Get()) settings->SetEnableFlags(n);
    SaveData::Save();
  }
  // Starts after the block above has closed, so the transaction has ended before the stage
  // reloads.
  FadeManager::FadeOut(JUMP_FADE_TIME, SceneNumber::STAGE);
}

void DebugManager::GetItem() {
  const engine::Dropdown* choice = inputGetItem.Get();
  const ItemListEntity* catalogue = ItemListEntity::instance.Get();
  ItemBox* box = ItemBox::instance.Get();
  const ItemGenerator* generator = ItemGenerator::instance.Get();
  // Everything is checked before the spawn, so a missing part never leaves a spawned item with no
  // box to go into.
  if (!choice || !catalogue || !box || !generator) {
    engine::ReportProblem(*this, "GetItem needs inputGetItem, the item list, the item box and the generator");
    return;
  }
  // Position 0 in the dropdown is entry 1. With only None in the catalogue the dropdown is empty,
  // and entry 1 is caught by the size test below.
  const size_t entry = static_cast<size_t>(choice->value) + 1;  // entry 0 is the empty item
  if (entry >= catalogue->itemList.size()) {
    engine::ReportProblem(*this, "GetItem: the item list has no entry " + std::to_string(entry));
    return;
  }
  box->SetItem(generator->Spawn(catalogue->itemList[entry].name));
}
