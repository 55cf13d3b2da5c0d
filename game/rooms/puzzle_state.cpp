/*
 * Reports once what a mirror lacks: the puzzle itself or the named field in it. The caller owns
 * the `reported` flag, so the limit lasts as long as that flag.
 */
#include "game/rooms/puzzle_state.h"

#include "engine/core/game_object.h"
#include "engine/core/problem.h"

void PuzzleState::ReportMissing(const engine::Component& mirror, const engine::Component* puzzle,
                                std::string_view field, bool& reported) {
  if (reported) return;
  reported = true;
  std::string what = puzzle ? "its puzzle (" + puzzle->TypeName() + " on " + puzzle->gameObject()->Path() +
                                  ") has no field " + std::string(field)
                            : std::string("no puzzle is set");
  engine::ReportProblem(mirror, what);
}
