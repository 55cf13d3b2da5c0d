/*
 * Closes one nested scope; depth is already zero when the outermost one calls Save, so Save writes
 * instead of marking.
 */
#include "game/state/save_transaction.h"

#include "engine/platform/log.h"
#include "game/state/save_data.h"

bool SaveTransaction::End() {
  if (depth_ <= 0) {
    engine::Log::Error("SaveTransaction: a scope ended that was never opened; ignored");
    return true;
  }
  if (--depth_ > 0 || !dirty_) return true;
  dirty_ = false;
  return SaveData::Save();
}
