/*
 * Answers role queries from one process-wide table, filled lazily: the first query for a component
 * classifies it, later ones read the stored bits. Queries grow and write the table without a lock,
 * so they must not run concurrently.
 */
#include "engine/ui/ui_roles.h"

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/sorted_drawable.h"

namespace engine {

namespace {

struct Slot {
  uint32_t generation = 0;
  uint8_t role = 0;
  // Tells a slot never filled from one whose component was found to have role 0.
  bool known = false;
};

// Indexed by handle index; the generation tells a reused slot from the component it was made for.
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots;
  return slots;
}

// The tests are independent and their bits add up: a Graphic that is also a Mask gives 8 + 16 =
// 24.
uint8_t Classify(const Component* c) {
  uint8_t role = 0;
  if (dynamic_cast<const Canvas*>(c)) role |= UiRoles::CANVAS;
  if (dynamic_cast<const GraphicRaycaster*>(c)) role |= UiRoles::RAYCASTER;
  if (dynamic_cast<const CanvasGroup*>(c)) role |= UiRoles::GROUP;
  if (dynamic_cast<const Graphic*>(c)) role |= UiRoles::GRAPHIC;
  if (dynamic_cast<const Mask*>(c)) role |= UiRoles::MASK;
  if (dynamic_cast<const SortedDrawable*>(c)) role |= UiRoles::SORTED;
  return role;
}

}  // namespace

uint8_t UiRoles::Of(const Component* component) {
  Handle h = component->handle();
  auto& slots = Slots();
  // Index 9 in a table of 4 grows it to 10. Growing may move the slots, so the reference is taken
  // afterwards.
  if (h.index >= slots.size()) slots.resize(size_t(h.index) + 1);
  Slot& slot = slots[h.index];
  if (!slot.known || slot.generation != h.generation) {
    slot.generation = h.generation;
    slot.role = Classify(component);
    slot.known = true;
  }
  return slot.role;
}

}  // namespace engine
