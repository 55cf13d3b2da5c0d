/*
 * Keeps a slot's two images and its cover in step with the item it holds: SetItem stores the
 * record, then UppdateImage redraws from it.
 */
#include "game/items/slot.h"

#include "engine/data/type_registry.h"

using engine::Color;

ESCAPE_REGISTER_COMPONENT(Slot);

namespace {
constexpr Color TRANSPARENT_WHITE{1, 1, 1, 0};
}

void Slot::SetItem(std::shared_ptr<Item> item) {
  itemData = std::move(item);
  // Passes itemData, not item: the parameter was moved from on the line above and is null by now.
  UppdateImage(itemData);
}

void Slot::UppdateImage(const std::shared_ptr<Item>& item) {
  engine::Image* own = GetComponent<engine::Image>();
  if (item) {
    if (own) own->color = Color::White();
    if (image) {
      image->sprite = item->sprite;
      image->color = Color::White();
    }
    Cover();
  } else {
    if (image) {
      image->sprite = nullptr;
      image->color = TRANSPARENT_WHITE;
    }
    if (own) own->color = TRANSPARENT_WHITE;
  }
}

void Slot::Cover() {
  if (cover) cover->SetActive(true);
}

void Slot::RemoveCover() {
  if (cover) cover->SetActive(false);
}
