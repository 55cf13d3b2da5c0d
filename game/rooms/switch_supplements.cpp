/*
 * Mirrors a puzzle's nows onto this component's pictures, changing none of them unless both nows
 * and defaultEmpty can be read.
 */
#include "game/rooms/switch_supplements.h"

#include "engine/data/type_registry.h"
#include "game/rooms/puzzle_state.h"

ESCAPE_REGISTER_COMPONENT(SwitchSupplements);

void SwitchSupplements::ChangeSprites() {
  const auto* nows = PuzzleState::Field<std::vector<int>>(switch_.Get(), "nows");
  const bool* defaultEmpty = PuzzleState::Field<bool>(switch_.Get(), "defaultEmpty");
  if (!nows) return PuzzleState::ReportMissing(*this, switch_.Get(), "nows", reported_);
  if (!defaultEmpty) return PuzzleState::ReportMissing(*this, switch_.Get(), "defaultEmpty", reported_);
  for (size_t i = 0; i < images.size() && i < nows->size(); ++i) {
    // One flag of the puzzle decides for the whole list whether numbers go through ShowPiece or
    // ShowState.
    if (*defaultEmpty) ShowPiece(i, (*nows)[i]);
    else ShowState(i, (*nows)[i]);
  }
}
