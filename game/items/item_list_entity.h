// ItemListEntity: the scene's item catalogue, an authored list of item records. By authoring
// convention entry 0 is the None entry, then one entry per item; the debug panel relies on that.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "game/shared/item.h"

class ItemListEntity : public engine::Component, public engine::SingleInstance<ItemListEntity> {
 public:
  std::vector<Item> itemList;

  template <class V>
  void Fields(V& v) {
    v("itemList", itemList);
  }

 protected:
  void Awake() override { ClaimInstance(this); }
};
