// The records of a stage's progress: the flag table and the authored list of new flags. Both are
// plain records, loaded from scene data and written to the save store by field name.
#pragma once

#include <vector>

// The flag table. Entry i is the state of flag i; entry 0 exists but is never set, so flag ID 0
// ("no flag") always reads as false. Valid flag IDs are 1 to FLAG_COUNT - 1.
struct Flag {
  static constexpr int FLAG_COUNT = 60;

  std::vector<bool> enableFlag = std::vector<bool>(FLAG_COUNT, false);

  template <class V>
  void Fields(V& v) {
    v("enableFlag", enableFlag);
  }
};

// A flag number written as a float: entries equal to an integer flag ID follow that flag; other
// values (12.5) and 0 are never set.
struct NewFlag {
  float flagID = 0;
  bool enable = false;

  template <class V>
  void Fields(V& v) {
    v("flagID", flagID);
    v("enable", enable);
  }
};

// The authored new-flag list, in the order the solution proceeds; iterates its entries in order.
struct NewFlags {
  std::vector<NewFlag> newflags;

  auto begin() { return newflags.begin(); }
  auto end() { return newflags.end(); }
  auto begin() const { return newflags.begin(); }
  auto end() const { return newflags.end(); }

  template <class V>
  void Fields(V& v) {
    v("newflags", newflags);
  }
};
