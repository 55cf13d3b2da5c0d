// SwitchSupplements: shows the states of a Switch puzzle on other pictures.
#pragma once

#include "game/rooms/picture_mirror.h"

class SwitchSupplements : public PictureMirror {
 public:
  engine::Ref<engine::Component> switch_;

  void ChangeSprites() override;

  template <class V>
  void Fields(V& v) {
    v("switch", switch_);
    PictureFields(v);
  }
};
