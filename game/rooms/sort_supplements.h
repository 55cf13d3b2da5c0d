// SortSupplements: shows the arrangement of a Sort puzzle on other pictures.
#pragma once

#include "game/rooms/picture_mirror.h"

class SortSupplements : public PictureMirror {
 public:
  engine::Ref<engine::Component> sort;

  void ChangeSprites() override;

  template <class V>
  void Fields(V& v) {
    v("sort", sort);
    PictureFields(v);
  }
};
