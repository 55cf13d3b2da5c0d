// SaveManager: the game scene's flag store. It owns the flag table and the authored new-flag list,
// sets flags with all their side effects, answers flag queries, and wraps the saving of the owned
// items and of the debug switches.
//
// Every flag change writes the whole save file: before SetEnableFlag returns, or, inside a player
// action (save_transaction.h), together with the action's other changes when it ends. Flags only go from
// false to true during play; the way back is a wipe of the save store followed by Load.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/single_instance.h"
#include "game/shared/flag.h"
#include "game/shared/item.h"

class SaveManager : public engine::Component, public engine::SingleInstance<SaveManager> {
 public:
  static constexpr const char* FLAG_DATA_KEY = "FlagData";
  static constexpr const char* NEW_FLAG_DATA_KEY = "NewFlagData";
  static constexpr const char* ITEM_DATA_KEY = "ItemData";
  // More saved items than any box could hold (the catalogue has a few dozen names at most): such a
  // list comes from a damaged or hostile file, which is kept aside rather than restored.
  static constexpr size_t MAX_SAVED_ITEMS = 1000;
  // Preference keys of the four debug switches, in the order they are written and read.
  static constexpr const char* DEBUG_KEYS[4] = {"ForceCorrect", "ForceUseItem", "OpenAllHints", "DebugTouch"};

  NewFlags newFlags;
  Flag flag;
  engine::Ref<engine::GameObject> hintDialog;
  engine::Ref<engine::GameObject> screenShot;

  // Stores the flag table and the new-flag list, then writes the save file.
  void Save();
  // The flag table from the save store (an empty table when there is none); the new-flag list only
  // when one was saved, else the authored list stays.
  void Load();

  void SetEnableFlag(int enableFlagID);
  bool GetEnableFlag(int enableFlagID) const;
  // The lowest unset flag from 1 up (the player's next step); the table size when all are set.
  int GetMinEnableFlag() const;
  // The first new-flag entry that is neither 0 nor enabled, or -1.
  float GetMinEnableFlag_() const;

  void SaveItemData(const std::vector<std::shared_ptr<Item>>& list);
  // The saved items; none (and the file kept aside) when they cannot be read or are more than
  // MAX_SAVED_ITEMS.
  std::vector<std::shared_ptr<Item>> LoadItemData();

  void SaveDebugData();
  void LoadDebugData();

  template <class V>
  void Fields(V& v) {
    v("newFlags", newFlags);
    v("flag", flag);
    v("hintDialog", hintDialog);
    v("screenShot", screenShot);
  }

 protected:
  void Awake() override { ClaimInstance(this); }

 private:
  // False (with one log line per ID) for an ID the table has no entry for.
  bool IsInTable(int enableFlagID, const char* operation) const;
  void ResetHints(int enableFlagID);
  void RefreshPhotoScenery();

  mutable std::set<int> reportedIDs_;
};
