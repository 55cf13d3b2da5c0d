/*
 * Turns this object to match one dial of a puzzle, multiplying the dial's hexadecimal digit by the
 * puzzle's angle.
 */
#include "game/rooms/rotate_supplements.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/rooms/puzzle_state.h"

ESCAPE_REGISTER_COMPONENT(RotateSupplements);

namespace {

// A dial's digit as a number; a dial without a digit yet (or with something else) counts as 0.
int HexValue(const std::string& digit) {
  if (digit.empty()) return 0;
  char* end = nullptr;
  long value = std::strtol(digit.c_str(), &end, 16);
  // The whole string must parse: "B" gives 11, while "1G" stops at the G and gives 0.
  return end && *end == '\0' ? int(value) : 0;
}

}  // namespace

void RotateSupplements::ChangeDegree() {
  const auto* nows = PuzzleState::Field<std::vector<std::string>>(rotate.Get(), "nows");
  const int* angle = PuzzleState::Field<int>(rotate.Get(), "angle");
  if (!nows) return PuzzleState::ReportMissing(*this, rotate.Get(), "nows", reported_);
  if (!angle) return PuzzleState::ReportMissing(*this, rotate.Get(), "angle", reported_);
  // An index outside nows counts as digit 0, so the object stands unrotated.
  int d = rotateObjNum >= 0 && size_t(rotateObjNum) < nows->size() ? HexValue((*nows)[rotateObjNum]) : 0;
  transform().localEulerAngles = {0, 0, 0};
  // With angle 30 and digit "B" the rotation is -(30 * 11) = -330.
  transform().SetRotation(float(-(*angle * d)));
}
