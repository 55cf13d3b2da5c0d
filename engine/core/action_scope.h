// ActionScope: brackets the work done for one input event or one timed callback (a tween or
// sequence callback, a routine's resumption), so the layer above can treat what a handler changed
// as one unit: the game writes each player action to its save file whole. The engine knows nothing
// of what the unit means; it only calls the hooks the layer above installed, once per scope, in
// strict nesting order. Scopes nest freely (a tap that completes a tween), so the hooks count.
#pragma once

namespace engine {

class ActionScope {
 public:
  using Hook = void (*)();

  // Installed once, by how the program is put together (not process state: a reset keeps them).
  static void SetHooks(Hook begin, Hook end) {
    Hooks().begin = begin;
    Hooks().end = end;
  }

  ActionScope() {
    if (Hook begin = Hooks().begin) begin();
  }
  ~ActionScope() {
    if (Hook end = Hooks().end) end();
  }
  ActionScope(const ActionScope&) = delete;
  ActionScope& operator=(const ActionScope&) = delete;

 private:
  struct Pair {
    Hook begin = nullptr;
    Hook end = nullptr;
  };
  static Pair& Hooks() {
    static Pair hooks;
    return hooks;
  }
};

}  // namespace engine
