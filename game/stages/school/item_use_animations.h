// The school's item-use animations whose timelines are alike: each is one row of data
// (item_use_animations.cpp) played by the shared runner. The lists, by position:
//
//   UseBattery   images[0] battery, [1] fitted, [2] lit; canvasGroups[0] the view before; ses[0], [1]
//   UseBroom     images[0] broom, [1] the dirt swept away; transforms[0] the broom; objects[0] shown
//                with particleRenderers[0] fading in (the dust); ses[0] the sweeping, stopped after it
//   UseDriver    images[0] driver, [1] the cover taken off; transforms[0] the driver; ses[0] per screw
//   UseEraser    images[0] eraser, [1] what the rubbing uncovers; transforms[0] along `path`; ses[0]
//   UseFood      images[0] food, [1] the result; transforms[0] the food (turned, then shaken); ses[0]
//   UseHand      images[0]; ses[0]
//   UseScissors  images[0] scissors, [1] the string, [2] what hangs on it (in canvasGroups[0]),
//                [3] and [4] the result; transforms[0] the scissors; ses[0] the cutting, ses[1]
//   UseStick     images[0] stick, [1] the pressed picture; transforms[0] the stick; ses[0]
#pragma once

#include "game/animations/touch_animation.h"

namespace School {

class UseBattery : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseBroom : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
  // The timeline's lists, and the particle renderer whose colour the dust fades in.
  std::vector<std::string> MissingEntries(const timeline::Timeline& timeline) const override;
};

class UseDriver : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseEraser : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseFood : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseHand : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseScissors : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseStick : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

}  // namespace School
