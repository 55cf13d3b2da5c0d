// ItemGenerator: makes fresh item records from the catalogue by name. Two spawns of one name give two
// distinct records that compare equal by name, so the item box may hold a name more than once.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "game/items/item_list_entity.h"
#include "game/shared/item.h"

class ItemGenerator : public engine::Component, public engine::SingleInstance<ItemGenerator> {
 public:
  engine::Ref<ItemListEntity> itemListEntity;

  // A new record copied from the first catalogue entry of that name; null when there is none.
  std::shared_ptr<Item> Spawn(Item::Name name) const;

  template <class V>
  void Fields(V& v) {
    v("itemListEntity", itemListEntity);
  }

 protected:
  void Awake() override { ClaimInstance(this); }
};
