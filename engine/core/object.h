// The base of everything a Ref<T> can point at (game objects and components), and the process-wide
// handle table that makes those references generational: a slot is reused only with a new
// generation, so a reference to a destroyed target fails validation instead of dangling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Handle {
  uint32_t index = 0;  // 0 is the null handle
  uint32_t generation = 0;
  constexpr bool operator==(const Handle&) const = default;
  constexpr explicit operator bool() const { return index != 0; }
};

class Object;

// Main-thread only, like every other part of the scene graph.
class HandleTable {
 public:
  static Handle Register(Object* object);
  static void Release(Handle handle);
  static Object* Resolve(Handle handle) {
    auto& slots = Slots();
    if (handle.index == 0 || handle.index >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
  };
  static std::vector<Slot>& Slots();
  static std::vector<uint32_t>& FreeList();
};

class Object {
 public:
  Object() : handle_(HandleTable::Register(this)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { HandleTable::Release(handle_); }

  Handle handle() const { return handle_; }

 private:
  Handle handle_;
};

}  // namespace engine
