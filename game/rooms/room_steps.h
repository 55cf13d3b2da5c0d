// The start-up passes of the room and the calls it makes into later subsystems (puzzles, lifts,
// cloud animations, hint hands, touch targets, the debug panel). Those sit above rooms in the
// layering (game/README.md), so rooms only declares the slots; game/wiring.cpp fills every one of
// them, in one list, and is the place to look for what a slot runs.
//
// The passes and the order of the slots inside them are fixed here, so a component that arrives
// later runs exactly where the room's start-up expects it; an empty slot is skipped, which is how a
// scene without those components is prepared for doors and scenery alone.
#pragma once

#include <span>
#include <vector>

namespace engine {
class GameObject;
}

class RoomSteps {
 public:
  enum class Slot {
    // MyInitialize: one pass each, in this order.
    Order,
    Slider,
    ScaleInput,
    RotateInput,
    Door,
    Lift,
    // UppdateSupplements pass 1: puzzle state.
    Sort,
    Rotate,
    Switch,
    // Pass 2: scenery. An object carrying several of these runs all of them, in this order.
    SupplementsManager,
    SortSupplements,
    SwitchSupplements,
    RotateSupplements,
    // Pass 3 and pass 4.
    CloudAnimation,
    HintHand,
    COUNT
  };

  // Runs the component of the slot's kind on one object, if the object carries one.
  using Step = void (*)(engine::GameObject& object);
  using Pass = std::vector<Slot>;

  static const char* Name(Slot slot);
  static void Set(Slot slot, Step step);
  static Step Get(Slot slot);

  static const std::vector<Pass>& PreparationPasses();
  static const std::vector<Pass>& SupplementPasses();

  // Each pass completes over the whole list before the next begins; within a pass every object
  // runs the pass's slots in order.
  static void Run(std::span<const Pass> passes, const std::vector<engine::GameObject*>& objects);

  // Calls into the debug panel and the touch targets, filled in by those subsystems.
  struct Links {
    // DebugManager.CheckAnswerNeedFlagID when a debug panel exists; run after every view change.
    void (*checkAnswerNeedFlagID)() = nullptr;
    // The needFlagID and removeFlagID of the touch target on `object`; false when it has none.
    bool (*touchFlags)(const engine::GameObject& object, int& needFlagID, int& removeFlagID) = nullptr;
    // TouchManager.DebugTouch of the touch target on `object`, if it has one.
    void (*debugTouch)(engine::GameObject& object) = nullptr;
    // Lift.Restore of the lift on `object`, if it has one; run for the views the player leaves.
    void (*restoreLift)(engine::GameObject& object) = nullptr;
  };
  static Links& links();
};
