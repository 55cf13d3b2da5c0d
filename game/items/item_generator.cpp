#include "game/items/item_generator.h"

#include "engine/core/problem.h"
#include "engine/data/type_registry.h"

ESCAPE_REGISTER_COMPONENT(ItemListEntity);
ESCAPE_REGISTER_COMPONENT(ItemGenerator);

std::shared_ptr<Item> ItemGenerator::Spawn(Item::Name name) const {
  const ItemListEntity* catalogue = itemListEntity.Get();
  if (!catalogue) {
    engine::ReportProblem(*this, "no itemListEntity; cannot spawn " + Item::NameOf(name));
    return nullptr;
  }
  for (const Item& entry : catalogue->itemList)
    if (entry.name == name) return std::make_shared<Item>(entry.name, entry.sprite, entry.itemTouch, entry.angles);
  // Asking for None is how callers probe for the catalogue's empty entry; any other miss is a hole
  // in the scene data that would otherwise only show as an item that never arrives.
  if (name != Item::Name::None) engine::WarnProblem(*this, "the catalogue has no entry named " + Item::NameOf(name));
  return nullptr;
}
