/*
 * Keeps one function pointer per slot in a single shared table and runs those functions over lists
 * of objects. The two pass lists fix the order, and Run looks each slot up in the table at the
 * moment it is reached, so slots must be filled with Set before the run that needs them.
 */
#include "game/rooms/room_steps.h"

#include <array>

#include "engine/core/game_object.h"

namespace {

// Built on the first call, so Set works even during static initialisation; the empty braces start
// each slot as null, which Run skips.
std::array<RoomSteps::Step, size_t(RoomSteps::Slot::COUNT)>& Steps() {
  static std::array<RoomSteps::Step, size_t(RoomSteps::Slot::COUNT)> steps{};
  return steps;
}

}  // namespace

const char* RoomSteps::Name(Slot slot) {
  // Indexed by the enum value, so the strings must stay in the order of Slot; the assert checks
  // their number, not their order.
  static constexpr const char* NAMES[] = {"Order",
                                          "Slider",
                                          "ScaleInput",
                                          "RotateInput",
                                          "Door",
                                          "Lift",
                                          "Sort",
                                          "Rotate",
                                          "Switch",
                                          "SupplementsManager",
                                          "SortSupplements",
                                          "SwitchSupplements",
                                          "RotateSupplements",
                                          "CloudAnimation",
                                          "HintHand"};
  static_assert(std::size(NAMES) == size_t(Slot::COUNT));
  return NAMES[size_t(slot)];
}

// Slot::COUNT is the table's size, not a slot: passing it here or to Get would index past the end.
void RoomSteps::Set(Slot slot, Step step) { Steps()[size_t(slot)] = step; }

RoomSteps::Step RoomSteps::Get(Slot slot) { return Steps()[size_t(slot)]; }

const std::vector<RoomSteps::Pass>& RoomSteps::PreparationPasses() {
  static const std::vector<Pass> passes = {{Slot::Order},       {Slot::Slider}, {Slot::ScaleInput},
                                           {Slot::RotateInput}, {Slot::Door},   {Slot::Lift}};
  return passes;
}

const std::vector<RoomSteps::Pass>& RoomSteps::SupplementPasses() {
  static const std::vector<Pass> passes = {
      {Slot::Sort, Slot::Rotate, Slot::Switch},
      {Slot::SupplementsManager, Slot::SortSupplements, Slot::SwitchSupplements, Slot::RotateSupplements},
      {Slot::CloudAnimation},
      {Slot::HintHand}};
  return passes;
}

// With objects A and B, the pass {Sort, Rotate, Switch} runs Sort, Rotate and Switch on A, then
// the same on B. Null objects are skipped.
void RoomSteps::Run(std::span<const Pass> passes, const std::vector<engine::GameObject*>& objects) {
  for (const Pass& pass : passes)
    for (engine::GameObject* object : objects)
      for (Slot slot : pass)
        if (Step step = Get(slot); step && object) step(*object);
}

RoomSteps::Links& RoomSteps::links() {
  static Links links;
  return links;
}
