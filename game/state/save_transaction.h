// SaveTransaction: one player action is written to the save file whole or not at all. A pickup
// sets its flag and then adds its item; written one after the other, a kill between the two writes
// leaves a flag without its item, and the pickup, seeing its flag, never gives the item again.
//
// Inside a scope SaveData::Save only marks the store dirty; the end of the outermost scope writes
// the file once, if anything asked to. Scopes nest by counting. The engine opens one around every
// pointer handler, tween or sequence callback and routine resumption (engine/core/action_scope.h,
// hooked up in game/wiring.cpp), so every handler, including the completion handlers that fire
// later from the tween pass, is a scope without anyone remembering to open it; the game's entry
// points open their own as well, so they hold when called directly. The write still happens before
// the handler returns to the frame, so the file is on disk before the action's effects are drawn.
//
// A failed write at the end is reported as any save failure is (the log line naming the file and
// the player's notice); Commit returns it to a caller that wants to know.
#pragma once

class SaveTransaction {
 public:
  SaveTransaction() { Begin(); }
  ~SaveTransaction() {
    if (!ended_) End();
  }
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;

  // Ends this scope now. False only when this was the outermost scope and its write failed.
  bool Commit() {
    if (ended_) return true;
    ended_ = true;
    return End();
  }

  // The bare bracket, for the engine's hooks.
  static void Begin() { ++depth_; }
  // True unless this closed the outermost scope and its write failed.
  static bool End();

  static bool Open() { return depth_ > 0; }
  // What SaveData::Save does inside a scope.
  static void MarkDirty() { dirty_ = true; }
  static bool Dirty() { return dirty_; }
  // Forgets a pending write (the store it was for is gone); open scopes stay counted.
  static void Forget() { dirty_ = false; }

 private:
  bool ended_ = false;
  static inline int depth_ = 0;
  static inline bool dirty_ = false;
};
