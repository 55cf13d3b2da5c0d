// The general item-use animations: an item placed, a coin, a key opening a door, a scope fitted, an
// item placed before the view moves, a cloth wiped along a path. Each only overrides Play.
#pragma once

#include "engine/core/ref.h"
#include "game/animations/touch_animation.h"

class Door;

class UseCoin : public TouchAnimation {
 public:
  void Play() override;
};

// Changes only the door's pictures; whether the door counts as open is the touch target's effect.
class UseKey : public TouchAnimation {
 public:
  engine::Ref<Door> door;

  void Play() override;

  template <class V>
  void Fields(V& v) {
    TouchAnimation::Fields(v);
    v("door", door);
  }
};

class UseScope : public TouchAnimation {
 public:
  void Play() override;
};

class UseSetItem : public TouchAnimation {
 public:
  void Play() override;
};

class UseSetItemAndMove : public TouchAnimation {
 public:
  void Play() override;
};

class UseWipeItem : public TouchAnimation {
 public:
  void Play() override;
};
