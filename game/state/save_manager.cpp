/*
 * Keeps flags, owned items and debug switches in step with their stored copies. SetEnableFlag is
 * the central path: it checks the ID, drops hints built for that flag, updates both flag lists,
 * saves, then refreshes the scenery. Queries read the in-memory table, so they reflect saved
 * progress only after Load. Flags and items go through SaveData, where an unreadable value is
 * dropped and a default used; the debug switches go through Prefs.
 */
#include "game/state/save_manager.h"

#include <cmath>
#include <exception>

#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "game/shared/get_all_children.h"
#include "game/state/flag_observers.h"
#include "game/state/game_manager.h"
#include "game/state/save_data.h"

ESCAPE_REGISTER_COMPONENT(SaveManager);

namespace {

// A value saved under `key` that cannot be read as its record: the file is kept aside (its bytes are
// the evidence), the store goes on without the value, and the caller with its default.
template <class T>
T ReadSaved(const char* key, const T& fallback) {
  try {
    return SaveData::GetClass(key, fallback);
  } catch (const RecordJsonError& e) {
    SaveData::Savedatabase().DropUnreadable(key, e.what());
    return fallback;
  }
}

}  // namespace

void SaveManager::Save() {
  SaveData::SetClass(FLAG_DATA_KEY, flag);
  SaveData::SetClass(NEW_FLAG_DATA_KEY, newFlags);
  SaveData::Save();
}

void SaveManager::Load() {
  flag = ReadSaved(FLAG_DATA_KEY, Flag{});
  if (flag.enableFlag.size() < static_cast<size_t>(Flag::FLAG_COUNT)) {
    // A shorter table (an old or hand-edited file) would leave valid IDs without an entry.
    engine::Log::Warn("Saved flag table has " + std::to_string(flag.enableFlag.size()) + " entries; extended to " +
                      std::to_string(Flag::FLAG_COUNT));
    // Existing entries survive: with 3 saved and a count of 5, entries 0 to 2 keep their values
    // and 3 and 4 start as false.
    flag.enableFlag.resize(Flag::FLAG_COUNT, false);
  }
  // The current list is also the fallback, so an unreadable saved list leaves the authored entries
  // in place.
  if (SaveData::ContainsKey(NEW_FLAG_DATA_KEY)) newFlags = ReadSaved(NEW_FLAG_DATA_KEY, newFlags);
}

bool SaveManager::IsInTable(int enableFlagID, const char* operation) const {
  if (enableFlagID >= 0 && enableFlagID < Flag::FLAG_COUNT &&
      static_cast<size_t>(enableFlagID) < flag.enableFlag.size())
    return true;
  // insert reports true only for an ID not seen before, so a target that polls a bad ID every
  // frame logs it once. The set is shared by setting and querying: whichever operation comes first
  // is the one named.
  if (reportedIDs_.insert(enableFlagID).second)
    engine::ReportProblem(*this, std::string(operation) + ": flag ID " + std::to_string(enableFlagID) +
                                     " is outside 0 to " + std::to_string(Flag::FLAG_COUNT - 1) + "; ignored");
  return false;
}

void SaveManager::SetEnableFlag(int enableFlagID) {
  // 0 means "no flag". The table does have an entry 0, so IsInTable alone would let it be set.
  if (enableFlagID == 0) return;
  if (!IsInTable(enableFlagID, "SetEnableFlag")) return;

  ResetHints(enableFlagID);
  flag.enableFlag[static_cast<size_t>(enableFlagID)] = true;
  const float asFloat = static_cast<float>(enableFlagID);
  // There is no early exit, so duplicate entries for one flag are all enabled.
  for (NewFlag& entry : newFlags)
    if (entry.flagID == asFloat) entry.enable = true;
  Save();
  RefreshPhotoScenery();
}

void SaveManager::ResetHints(int enableFlagID) {
  engine::GameObject* dialog = hintDialog.Get();
  if (!dialog) return;
  auto* hints = dialog->GetComponent<FlagHintHolder>();
  if (hints && hints->HeldHintFlag() == enableFlagID) hints->DiscardBuiltHints();
}

void SaveManager::RefreshPhotoScenery() {
  engine::GameObject* root = screenShot.Get();
  if (!root) return;
  for (engine::GameObject* object : GetAllChildren::GetAll(root)) {
    if (auto* scenery = object->GetComponent<FlagScenery>()) {
      scenery->Appear();
      scenery->Disappear();
    }
  }
}

bool SaveManager::GetEnableFlag(int enableFlagID) const {
  if (!IsInTable(enableFlagID, "GetEnableFlag")) return false;
  return flag.enableFlag[static_cast<size_t>(enableFlagID)];
}

int SaveManager::GetMinEnableFlag() const {
  const auto& table = flag.enableFlag;
  if (table.empty()) return 0;
  // Entry 0 is skipped because it is never set here. With 1 and 2 set and 3 unset the result is 3;
  // a full table of 5 entries gives 5, which is not a valid ID.
  for (size_t i = 1; i < table.size(); ++i)
    if (!table[i]) return static_cast<int>(i);
  return static_cast<int>(table.size());
}

// Goes by list order, not by number: unset entries 7 and then 3 give 7.
float SaveManager::GetMinEnableFlag_() const {
  for (const NewFlag& entry : newFlags)
    if (entry.flagID != 0.0f && !entry.enable) return entry.flagID;
  return -1.0f;
}

void SaveManager::SaveItemData(const std::vector<std::shared_ptr<Item>>& list) {
  SaveData::SetList(ITEM_DATA_KEY, list);
  SaveData::Save();
}

std::vector<std::shared_ptr<Item>> SaveManager::LoadItemData() {
  try {
    auto items = SaveData::GetList(ITEM_DATA_KEY, std::vector<std::shared_ptr<Item>>{});
    // Exactly 1000 items are accepted; with 1001 the whole list is dropped, not cut short.
    if (items.size() <= MAX_SAVED_ITEMS) return items;
    SaveData::Savedatabase().DropUnreadable(ITEM_DATA_KEY, "saved value \"" + std::string(ITEM_DATA_KEY) + "\" holds " +
                                                               std::to_string(items.size()) + " items, more than the " +
                                                               std::to_string(MAX_SAVED_ITEMS) + " a box can hold");
    return {};
  } catch (const RecordJsonError& e) {
    SaveData::Savedatabase().DropUnreadable(ITEM_DATA_KEY, e.what());
    return {};
  }
}

namespace {

bool* DebugSwitch(GameManager& game, int index) {
  // The order must match DEBUG_KEYS, since both are indexed together; index must be 0 to 3.
  bool* switches[4] = {&game.forceCorrect, &game.forceUseItem, &game.openAllHints, &game.debugTouch};
  return switches[index];
}

}  // namespace

void SaveManager::SaveDebugData() {
  GameManager* game = GameManager::instance.Get();
  if (!game) return;
  for (int i = 0; i < 4; ++i) (void)engine::Prefs::SetInt(DEBUG_KEYS[i], *DebugSwitch(*game, i) ? 1 : 0);
}

void SaveManager::LoadDebugData() {
  GameManager* game = GameManager::instance.Get();
  if (!game) return;
  for (int i = 0; i < 4; ++i) {
    // The switch's present value is passed as the default. Only a result of 1 turns it on; a
    // stored 2 reads as off.
    bool* value = DebugSwitch(*game, i);
    *value = engine::Prefs::GetInt(DEBUG_KEYS[i], *value ? 1 : 0) == 1;
  }
}
