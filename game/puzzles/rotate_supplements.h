// RotateSupplements: turns its picture to the state of one dial of a Rotate puzzle, every frame. It
// shows the dial's state at once, not its turning animation.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/puzzles/rotate.h"

class RotateSupplements : public engine::Component {
 public:
  engine::Ref<Rotate> rotate;
  int rotateObjNum = 0;

  void ChangeDegree();

  template <class V>
  void Fields(V& v) {
    v("rotate", rotate);
    v("rotateObjNum", rotateObjNum);
  }

 protected:
  void Update() override { ChangeDegree(); }

 private:
  bool reported_ = false;
};
