#include "game/puzzles/rotate_supplements.h"

#include "engine/core/game_object.h"
#include "engine/core/problem.h"
#include "engine/data/type_registry.h"

ESCAPE_REGISTER_COMPONENT(RotateSupplements);

void RotateSupplements::ChangeDegree() {
  const Rotate* puzzle = rotate.Get();
  if (!puzzle) {
    if (!reported_) engine::ReportProblem(*this, "no rotate puzzle is set");
    reported_ = true;
    return;
  }
  // A dial without a digit yet, or one the mirror does not have, shows as 0.
  const bool has = rotateObjNum >= 0 && size_t(rotateObjNum) < puzzle->nows.size();
  const int d = has ? Rotate::HexValue(puzzle->nows[size_t(rotateObjNum)]) : 0;
  transform().localEulerAngles = {0, 0, 0};
  transform().SetRotation(float(-(puzzle->angle * (d < 0 ? 0 : d))));
}
