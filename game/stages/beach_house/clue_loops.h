// The beach house's clue loops: each spells out, digit by digit, the answer of the Order puzzle on
// refObj, and repeats forever with 1 s of waiting before every round and 1 s after it.
//
//   SeaOtter  for a digit n, n + 1 flashes of images[0] (0.3 s each, with ses[0]), then 0.7 s
//   Shell     images[0] and images[1] are two closed shells, made opaque white when the loop is
//             built; a digit d opens shell d (images[d] out as images[d + 2], the open shell, comes
//             in, 0.8 s), keeps it open 0.6 s and closes it again (0.8 s), then 0.2 s; with ses[0]
//   Whale     the spout of particles[0] with ses[0]: its start speed by digit (11 for 0, 8 for 1, 4
//             for 2, kept as it was for any other digit), the sound at full volume, 2 s, the sound
//             fading out over the next 2 s; the round is preceded by 1.1 s instead of 1
//
// A character that is not a digit, or a shell digit whose pictures the list lacks, is left out of
// the loop and logged once.
#pragma once

#include "game/animations/animation.h"

namespace BeachHouse {

class SeaOtter : public Animation {
 public:
  void SeaOtterAnim();
};

class Shell : public Animation {
 public:
  void ShellAnim();
};

class Whale : public Animation {
 public:
  // The spout falls faster or slower in the copies of the view, which are drawn at other sizes.
  static constexpr float ALBUM_GRAVITY = 0.8f;
  static constexpr float HINT_GRAVITY = 0.3f;
  static constexpr float HINT_UP_GRAVITY = 0.9f;

  void WhaleAnim();
};

}  // namespace BeachHouse
