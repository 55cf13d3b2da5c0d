// Slider: knobs that glide one step along their track per tap and back to their start after the
// last position. The step length comes from the first knob, which starts at one end of a track
// centred on its parent's origin (-100 with five positions: steps of 50). A tap while a knob moves
// is refused but still restarts the settle wait; the check waits for the glide as well.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/puzzles/answer.h"

class Slider : public Answer {
 public:
  static constexpr float STEP_DELAY = 0.1f;

  std::vector<engine::Ref<engine::GameObject>> images;
  std::vector<engine::Vec3> startPositions;
  engine::Ref<engine::AudioSource> se;
  std::vector<int> nows;
  float stageCount = 2;
  float x = 0;
  float y = 0;
  bool horizontal = true;
  float duration = 0.2f;

  // Room start-up: remembers where every knob starts and, a moment later (real time), the step.
  void Ready();
  void SliderSprite(int n);
  bool busy() const { return !animEnd_; }

  template <class V>
  void Fields(V& v) {
    Answer::Fields(v);
    v("images", images);
    v("se", se);
    v("nows", nows);
    v("stageCount", stageCount);
    v("horizontal", horizontal);
    v("duration", duration);
    // Worked out at room start-up; fields so that copies (the hint tiles) carry them.
    v("startPositions", startPositions);
    v("x", x);
    v("y", y);
    v.Method("SliderSprite", &Slider::SliderSprite);
  }

 protected:
  void Start() override { nows.assign(images.size(), 0); }
  float SettleTime() const override { return duration; }

 private:
  void TakeStep();
  bool animEnd_ = true;
};
