/*
 * Copies a Sort puzzle's values by index, as far as the shorter of the two lists reaches.
 */
#include "game/puzzles/sort_supplements.h"

#include "engine/data/type_registry.h"

ESCAPE_REGISTER_COMPONENT(SortSupplements);

void SortSupplements::ChangeSprites() {
  const Sort* puzzle = sort.Get();
  if (!puzzle) return ReportMissing("sort");
  for (size_t i = 0; i < images.size() && i < puzzle->nows.size(); ++i) ShowPiece(i, puzzle->nows[i]);
}
