// The school's ambient loops. Each only builds its sequence (the base plays, gates and rewinds it);
// the three clues spell out, digit by digit, the answer of the puzzle on `refObj`, and a digit that
// picks past the end of a list is skipped with one log line (answer_digits.h).
//
//   Ball       digit d: ball d (images[d] on transforms[d]) thrown from where transforms[0] starts,
//              along `path` (a smooth curve) while it spins
//   Goldfish   digit d: fish d (transforms[d]) leaps 110 up while the ripple images[0] shows; ses[0]
//   MusicNote  digit d: the note transforms[0] (images[0]) floats along `path`, made small for a 1 and
//              large for a 0, and pops at the end; ses[0]
//   Rota       not a clue of digits: the dial transforms[0] turns five times with ses[0] and comes to
//              rest at 270°, 210°, 90°, 30° and 0°
#pragma once

#include "game/animations/animation.h"

namespace School {

// A loop that spells out the answer of the puzzle on `refObj`.
class ClueLoop : public Animation {
 protected:
  // The answer's digits that pick an entry of a `list` of `size` entries; a loop without a puzzle
  // to read is reported once (it only waits).
  std::vector<int> ClueDigits(const char* list, size_t size);
};

class Ball : public ClueLoop {
 public:
  void BallAnim();
};

class Goldfish : public ClueLoop {
 public:
  void GoldfishAnim();
};

class MusicNote : public ClueLoop {
 public:
  void MusicNoteAnim();
};

class Rota : public Animation {
 public:
  void RotaAnim();
};

}  // namespace School
