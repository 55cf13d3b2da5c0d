/*
 * Mirrors a puzzle's nows onto this component's pictures, entry i to picture i.
 */
#include "game/rooms/sort_supplements.h"

#include "engine/data/type_registry.h"
#include "game/rooms/puzzle_state.h"

ESCAPE_REGISTER_COMPONENT(SortSupplements);

void SortSupplements::ChangeSprites() {
  const auto* nows = PuzzleState::Field<std::vector<int>>(sort.Get(), "nows");
  if (!nows) return PuzzleState::ReportMissing(*this, sort.Get(), "nows", reported_);
  // The shorter list ends the loop; surplus pictures keep their look.
  for (size_t i = 0; i < images.size() && i < nows->size(); ++i) ShowPiece(i, (*nows)[i]);
}
