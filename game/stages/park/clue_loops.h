// The park's clue loops: each spells out, digit by digit, the answer of the puzzle on its refObj
// (an Order; VendingMachine takes any puzzle's). The loop is built once from the answer it finds
// then. A character that is not a digit, or a digit that picks an entry past the end of the list,
// is left out and logged once; the linter reports the same.
//
//   AmountDisplay   per digit d: ses[0]; images[d] fades in over 1 s and out over 1 s. A digit above
//                   3 only fades images[d] out: a sound and a 1 s pause.
//   Bubble          per digit: images[0] at alpha 0.6 and transforms[0] back where it was recorded;
//                   it grows (1 to scale 1 in 0.8 s and a 0.4 s wait, 0 to scale 2 in 1.3 s and a
//                   0.9 s wait, any other digit not at all); ses[0]; it floats along the smooth
//                   curve of `path` in pathDuration and pops (1.1 times its scale in 0.05 s, faded
//                   out in 0.4 s); 0.6 s.
//   Seesaw          the base loop Mochi: images[0] for a 0, images[1] for a 1, 100 repetitions.
//   Swing           four frames images[0..3], ses[0]: a 0 swings images[0] then images[1], any
//                   other digit images[2] then images[3]; all four fade out after the last digit.
//   VendingMachine  per digit d: images[d - 1] fades in over 1 s and out over 1 s. A 0 picks no
//                   entry and is left out.
//
// Each but Seesaw waits 1 s before its digits and 1 s after them, and repeats forever.
#pragma once

#include "game/animations/animation.h"

namespace Park {

class AmountDisplay : public Animation {
 public:
  void AmountDisplayAnim();
};

class Bubble : public Animation {
 public:
  void BubbleAnim();
};

class Seesaw : public Animation {
 public:
  void SeesawAnim();
};

class Swing : public Animation {
 public:
  void SwingAnim();
};

class VendingMachine : public Animation {
 public:
  void VendingMachineAnim();
};

}  // namespace Park
