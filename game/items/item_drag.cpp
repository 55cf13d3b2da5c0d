/*
 * Lets an object of a strip follow the pointer, with the strip's layout and clipping switched off
 * from press to release.
 */
#include "game/items/item_drag.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"

ESCAPE_REGISTER_COMPONENT(ItemDrag);

// The parent is the strip and the grandparent its viewport. An enabled layout could move the
// dragged object back into the row, and the mask would cut it off outside the viewport.
void ItemDrag::SetStripHeld(bool held) {
  engine::GameObject* strip = gameObject()->parent();
  if (!strip) return;
  if (auto* layout = strip->GetComponent<engine::HorizontalLayoutGroup>()) layout->SetEnabled(!held);
  if (engine::GameObject* viewport = strip->parent())
    if (auto* mask = viewport->GetComponent<engine::Mask>()) mask->SetEnabled(!held);
}

void ItemDrag::OnPointerDown(const engine::PointerEventData&) {
  engine::Log::Info("downnnnnnnnnnn");
  SetStripHeld(true);
}

void ItemDrag::OnDrag(const engine::PointerEventData& data) {
  // Canvas units are world units: the object goes under the pointer and keeps its own depth.
  engine::Vec3 at = transform().position();
  transform().SetPosition({data.position.x, data.position.y, at.z});
}

void ItemDrag::OnPointerUp(const engine::PointerEventData&) { SetStripHeld(false); }
