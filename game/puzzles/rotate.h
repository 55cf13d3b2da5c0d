// Rotate: dials that keep turning the same way, `angle` degrees a tap, with a tween. Each dial's
// state is a hex digit that wraps after a full turn (after half a turn with `symmetry`, for a dial
// that looks the same twice per turn). A dial not turned since the scene started has no digit and
// counts as "0", in `input` too. A solved puzzle shows its answer from the start.
#pragma once

#include <string>
#include <vector>

#include "game/puzzles/answer.h"

class Rotate : public Answer {
 public:
  engine::Ref<engine::AudioSource> clickSound;
  std::vector<engine::Ref<engine::GameObject>> rotateObj;
  std::vector<std::string> nows;
  int angle = 90;
  float duration = 0.2f;
  bool symmetry = false;

  // Room start-up: dials without digits, or turned to the answer when the flag is already set.
  void KeepAnswer();
  void ChangeDegree(int n);
  bool busy() const { return !animEnd_; }
  // The number of states a dial cycles through; 0 when `angle` is not a usable step.
  int Cycle() const;
  // The value of a hex digit; -1 when `digit` is not one (an entry without a digit is 0).
  static int HexValue(const std::string& digit);

  template <class V>
  void Fields(V& v) {
    Answer::Fields(v);
    v("rotateObj", rotateObj);
    v("nows", nows);
    v("angle", angle);
    v("duration", duration);
    v("symmetry", symmetry);
    v.Method("ChangeDegree", &Rotate::ChangeDegree);
  }

 protected:
  void Start() override;
  float SettleTime() const override { return duration; }

 private:
  bool animEnd_ = true;
};
