/*
 * Mirrors a Switch puzzle's values by index.
 */
#include "game/puzzles/switch_supplements.h"

#include "engine/data/type_registry.h"

ESCAPE_REGISTER_COMPONENT(SwitchSupplements);

void SwitchSupplements::ChangeSprites() {
  const Switch* puzzle = switch_.Get();
  if (!puzzle) return ReportMissing("switch");
  for (size_t i = 0; i < images.size() && i < puzzle->nows.size(); ++i) {
    // Value 0 is an empty place in one mode and the first picture in the other.
    if (puzzle->defaultEmpty) ShowPiece(i, puzzle->nows[i]);
    else ShowState(i, puzzle->nows[i]);
  }
}
