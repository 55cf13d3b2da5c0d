// The general item-use animations: an item placed, a coin, a key opening a door, a scope fitted, an
// item placed before the view moves, a cloth wiped along a path. Each only names the timeline Play runs.
#pragma once

#include "engine/core/ref.h"
#include "game/animations/touch_animation.h"

class Door;

class UseCoin : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

// Changes only the door's pictures; whether the door counts as open is the touch target's effect.
class UseKey : public TouchAnimation {
 public:
  engine::Ref<Door> door;

  const timeline::Timeline* PlayedTimeline() const override;
  std::vector<std::string> MissingEntries(const timeline::Timeline& timeline) const override;

  template <class V>
  void Fields(V& v) {
    TouchAnimation::Fields(v);
    v("door", door);
  }
};

class UseScope : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseSetItem : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseSetItemAndMove : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};

class UseWipeItem : public TouchAnimation {
 public:
  const timeline::Timeline* PlayedTimeline() const override;
};
