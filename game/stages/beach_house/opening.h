// BeachHouse.Opening: the stage's prologue, played over the game view when a new game starts. Its
// object is inactive in the scene; the tutorial guide shows it, which creates the component, and
// the creation builds and starts the prologue at once (the base's loop `seq` stays empty). The
// opening hides its object at 13.8 s, or 0.8 s after the skip button is tapped.
//
//   1.5  ses[0], images[0] fades in          7.3  ses[4]
//   3.0  ses[1], images[1] fades in (0.8 s)  9.3  images[0] and images[1] fade out
//   4.3  ses[2], images[2] fades in          10.3 ses[5], images[4] fades in (0.1 s)
//   5.8  ses[3], images[2] and images[3]     10.6 transforms[0] hops: 20 up and back, 0.2 s each
//        fade out (images[3] is opaque      12.0 images[4] fades out (0.6 s)
//        from the start, the others clear)  12.6 ses[6]; 13.0 canvasGroup fades out (0.8 s)
//
// The skip label pulses (its alpha to 0 and back, 1 s each way) for as long as the opening shows.
// A skip fades canvasGroup out over 0.8 s while the prologue goes on, then stops both sequences
// where they are and hides the object; the sounds already playing are left to the base, which
// stops its players when its object is hidden.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/animations/animation.h"

class TimelineRun;

namespace BeachHouse {

class Opening : public Animation {
 public:
  static constexpr float OVERLAY_FADE = 0.8f;
  static constexpr float END = 13.8f;
  static constexpr float SKIP_LABEL_PULSE = 1.0f;

  engine::Sequence opAnim;
  engine::Sequence skipButtonAnim;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> skipButton;

  ~Opening() override;

  // Reached by the class-name dispatch when the component is created.
  void OpeningAnim();
  // Bound to the tap of the skip button.
  void SkipOpeningAnim();
  void SkipButtonAnim();

  template <class V>
  void Fields(V& v) {
    Animation::Fields(v);
    v("canvasGroup", canvasGroup);
    v("skipButton", skipButton);
    v.Method("SkipOpeningAnim", &Opening::SkipOpeningAnim);
  }

 private:
  std::shared_ptr<TimelineRun> prologue_;
};

}  // namespace BeachHouse
