// School.UseLoupe: the loupe laid on a picture. A used loupe marks itself by switching off the UI
// image of its own object; the mark, and the loupe's place, are undone when the object is hidden,
// except in the album's copy of the view (its root's name holds "SideMenu"), which keeps what it
// showed. A copy made while the mark is set (the hint dialog's, the album's) shows the end state at
// once, and so does the hint dialog's copy (root "Hint") once flag 4 is set.
//
// Lists: images[0] the loupe (the object of transforms[0]), images[1] what it shows; ses[0].
#pragma once

#include "engine/core/math.h"
#include "game/animations/touch_animation.h"

namespace School {

class UseLoupe : public TouchAnimation {
 public:
  // The flag after which the hint dialog shows the loupe in place.
  static constexpr int END_STATE_FLAG = 4;

  // The local position of transforms[0] when the component was created.
  engine::Vec3 startPos{};

  const timeline::Timeline* PlayedTimeline() const override;
  // The end state at once: every image opaque white, the loupe at its local origin.
  void AutoLoupeAnim();
  // The timeline's lists, and the Image of its own object that marks the use.
  std::vector<std::string> MissingEntries(const timeline::Timeline& timeline) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace School
