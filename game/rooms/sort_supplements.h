// SortSupplements: shows the arrangement of a Sort puzzle on other pictures (the same pieces seen
// from further away), every frame, also while the puzzle itself is not shown.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/items/sprite_array.h"

class SortSupplements : public engine::Component {
 public:
  engine::Ref<engine::Component> sort;
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<SpriteArray> spriteArray;

  void ChangeSprites();

  template <class V>
  void Fields(V& v) {
    v("sort", sort);
    v("images", images);
    v("spriteArray", spriteArray);
  }

 protected:
  void Update() override { ChangeSprites(); }

 private:
  bool reported_ = false;
};
