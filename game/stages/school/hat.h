// School.Hat: a stack of hats lifted one per tap. Each tap lifts the next hat (its sound, then the
// hat rises and fades, and is put at the world origin); the tap after the last one brings every hat
// back, the top one first, where the taps left them: at the world origin (the canvas's bottom-left
// corner), not on the stack. `count` survives between taps while the view stays open; hiding the
// object puts every hat back at its local origin, opaque, and clears the count.
//
// A copy of the view (its parent's name holds "Clone": the hint dialog's, the album's) plays the
// stack by itself instead, over and over, in `autoAnim`.
//
// Lists: images[i] the picture of hat i, the UI image on the object transforms[i]; ses[0] the lift.
#pragma once

#include <map>
#include <memory>

#include "engine/time/tween.h"
#include "game/animations/touch_animation.h"

class TimelineRun;

namespace School {

class Hat : public TouchAnimation {
 public:
  // How many hats of the stack are lifted.
  int count = 0;
  // The demonstration, only in copies of the view.
  engine::Sequence autoAnim;

  ~Hat() override;

  void Play() override { HatAnim(); }
  // Lifts the next hat, or brings them all back when every one is lifted.
  void HatAnim();
  // Builds and starts the demonstration.
  void AutoHatAnim();

  // The lift of the first hat: what the stack plays most (for the linter and its reports).
  const timeline::Timeline* PlayedTimeline() const override;
  // What lifting each hat in turn, and bringing them back, asks of the lists.
  std::vector<std::string> MissingEntries(const timeline::Timeline& timeline) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A play's timeline must outlive it, so the one of each hat is kept once made.
  std::map<int, timeline::Timeline> lifts_;
  std::map<int, timeline::Timeline> returns_;
  std::unique_ptr<timeline::Timeline> demonstration_;
  std::shared_ptr<TimelineRun> demonstrationRun_;
};

}  // namespace School
