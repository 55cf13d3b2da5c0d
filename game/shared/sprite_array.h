// SpriteArray: the pictures of one puzzle element's states, in state order.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"

struct SpriteArray {
  std::vector<std::shared_ptr<engine::Sprite>> sprites;

  template <class V>
  void Fields(V& v) {
    v("sprites", sprites);
  }
};
