// SwitchSupplements: shows the states of a Switch puzzle on other pictures, every frame.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/items/sprite_array.h"

class SwitchSupplements : public engine::Component {
 public:
  engine::Ref<engine::Component> switch_;
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<SpriteArray> spriteArray;

  void ChangeSprites();

  template <class V>
  void Fields(V& v) {
    v("switch", switch_);
    v("images", images);
    v("spriteArray", spriteArray);
  }

 protected:
  void Update() override { ChangeSprites(); }

 private:
  bool reported_ = false;
};
