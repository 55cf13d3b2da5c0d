// Flag reads of the scenery: every frame, for every shown picture, so they must stay a table lookup.
#pragma once

#include "game/state/save_manager.h"

struct SceneryFlags {
  // Whether flag `id` is set; false for 0 ("no flag") and when the scene has no flag store.
  static bool IsSet(int id) {
    const SaveManager* flags = SaveManager::instance.Get();
    return id != 0 && flags && flags->GetEnableFlag(id);
  }
};
