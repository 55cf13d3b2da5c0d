// The park's item-use animations that are rows of one table: each names the timeline Play runs, on
// the lists the scene authors (images, transforms, path, ses, canvasGroups, particles). None adds a
// field. The padlock key, which copies its door, has a file of its own (use_padlock_key.h).
//
//   UseApple          images[0..5], canvasGroups[0], ses[0..3]                       onComplete 11.5 s
//   UseBoard          images[0..2], canvasGroups[0], ses[0..1] (as UseSetItemAndMove)           4.9 s
//   UseCoin           images[0], canvasGroups[0..1], transforms[0] (drops), ses[0..1]          6.61 s
//   UseJuice          images[0..1], ses[0..1]                                                  3.3 s
//   UseNeedle         images[0..2] (images[1] loses its picture), transforms[0..1], ses[0..1]  3.4 s
//   UseNet            images[0..2], transforms[0] (bobs twice), ses[0]                         4.7 s
//   UsePhone_1        images[0..1], ses[0]; then every image and group transparent             3.3 s
//   UseScissors       images[0..1], transforms[0] (snips twice), ses[0]                        5.4 s
//   UseSoapLiquid     images[0], transforms[0], ses[0] (left at volume 0), particles[0]        6.9 s
//   UseWateringcan    images[0..3], ses[0..1] (ses[1] left at volume 0)                        8.3 s
//   UseWateringcan_1  images[0..1], transforms[0] along path, ses[0..1], particles[0]     5.6 s + P
//
// P is pathDuration. UseWateringcan calls onComplete from the completion of its sequence rather than
// from a last step of it: the same moment, but a sequence killed on the way calls nothing.
#pragma once

#include "game/animations/touch_animation.h"

namespace Park {

class UseApple : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseBoard : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseCoin : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseJuice : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseNeedle : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseNet : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UsePhone_1 : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseScissors : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseSoapLiquid : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseWateringcan : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseWateringcan_1 : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

}  // namespace Park
