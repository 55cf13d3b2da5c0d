// SortSupplements: shows the arrangement of a Sort puzzle on other pictures.
#pragma once

#include "game/puzzles/picture_mirror.h"
#include "game/puzzles/sort.h"

class SortSupplements : public PictureMirror {
 public:
  engine::Ref<Sort> sort;

  void ChangeSprites() override;

  template <class V>
  void Fields(V& v) {
    v("sort", sort);
    PictureFields(v);
  }
};
