// Slot: one place of the item box, showing the item it holds. The cover dims every slot but the
// selected one.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/shared/item.h"

class Slot : public engine::Component {
 public:
  // The slot's index in ItemBox.slots when it was made; its button passes it to OnSelectSlot.
  int slotID = 0;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::GameObject> cover;
  std::shared_ptr<Item> itemData;  // none: the slot is empty

  bool isEmpty() const { return itemData == nullptr; }
  std::shared_ptr<Item> GetItemData() const { return itemData; }
  void SetItem(std::shared_ptr<Item> item);
  // With an item: the slot and its picture opaque, the cover shown. Without: both transparent and
  // the picture cleared; the cover is left as it is.
  // "Uppdate" is kept: the item box and its callers name it so.
  void UppdateImage(const std::shared_ptr<Item>& item);
  void Cover();
  void RemoveCover();
  void OnSelected() { RemoveCover(); }

  template <class V>
  void Fields(V& v) {
    v("slotID", slotID);
    v("image", image);
    v("cover", cover);
  }
};
