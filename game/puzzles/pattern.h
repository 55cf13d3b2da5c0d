// Pattern: a lock like a phone's unlock screen. The player presses on one circle and drags through
// others; a line is fixed from circle to circle and a rubber-band line follows the finger, clamped
// to the puzzle's rectangle. The release submits the circles in first-visit order as `input` to the
// pattern lock's own check, which on a rejection plays `pattern_incorrect` and removes every line.
//
// The circles are children carrying a CircleIdentifier whose pointer events the scene binds to
// PressCircle, EnterCircle, ExitCircle and ReleaseCircle; the release reaches the circle the press
// began on wherever the finger is lifted. A circle is visited once: dragging back over it fixes
// nothing, and the next frame stretches the line to the finger again. The lines are copies of
// `lineTemplate` (a thin rectangle whose pivot is its start and whose up direction is the line),
// placed among the circles, so they must not take the pointer from the circles below them.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/time/tween.h"
#include "engine/ui/text.h"
#include "game/puzzles/answer.h"
#include "game/puzzles/circle_identifier.h"

class Pattern : public Answer {
 public:
  static constexpr float GUIDE_SCALE = 0.8f;
  static constexpr float GUIDE_SCALE_TIME = 0.7f;
  static constexpr float GUIDE_MOVE_TIME = 1.0f;
  static constexpr float GUIDE_FADE_TIME = 0.7f;
  static constexpr int GUIDE_LOOPS = 2;

  engine::Ref<engine::GameObject> lineTemplate;
  engine::Ref<engine::AudioSource> pattern_incorrect;
  std::vector<engine::Ref<CircleIdentifier>> lines;
  engine::Ref<engine::GameObject> hand;
  engine::Ref<engine::GameObject> answerObject;
  engine::Ref<engine::Text> text;

  void PressCircle(CircleIdentifier* idf);
  void EnterCircle(CircleIdentifier* idf);
  void ExitCircle(CircleIdentifier* idf);
  void ReleaseCircle(CircleIdentifier* idf);
  // Every drawn line removed; the next press starts a new pattern.
  void Rerease();
  engine::GameObject* CreateLine(engine::Vec3 position, int id);
  void TrySetLineEdit(CircleIdentifier* circle);
  void PatternGuideAnim();

  bool unlocking() const { return unlocking_; }
  // The circle numbers of the drawn lines, in drawing order (a destroyed line keeps its number).
  const std::vector<int>& visited() const { return visited_; }

  template <class V>
  void Fields(V& v) {
    Answer::Fields(v);
    v("lineTemplate", lineTemplate);
    v("hand", hand);
    v("answerObject", answerObject);
    v("text", text);
    v.Method("PressCircle", &Pattern::PressCircle);
    v.Method("EnterCircle", &Pattern::EnterCircle);
    v.Method("ExitCircle", &Pattern::ExitCircle);
    v.Method("ReleaseCircle", &Pattern::ReleaseCircle);
  }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Check() override;

 private:
  // Stretches the edited line from its circle to `point` (this object's space) and turns it there.
  void PointEditedLine(engine::Vec2 point);

  engine::Ref<engine::AudioSource> pattern_;
  std::vector<int> visited_;
  engine::Ref<engine::GameObject> lineOnEdit_;
  engine::Ref<CircleIdentifier> circleOnEdit_;
  bool unlocking_ = false;
  bool started_ = false;
  bool lineTemplateReported_ = false;
  engine::Sequence patternGuideAnim_;
};
