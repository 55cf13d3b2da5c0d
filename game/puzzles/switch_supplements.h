// SwitchSupplements: shows the states of a Switch puzzle on other pictures.
#pragma once

#include "game/puzzles/picture_mirror.h"
#include "game/puzzles/switch.h"

class SwitchSupplements : public PictureMirror {
 public:
  engine::Ref<Switch> switch_;

  void ChangeSprites() override;

  template <class V>
  void Fields(V& v) {
    v("switch", switch_);
    PictureFields(v);
  }
};
