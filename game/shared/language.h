// Language: the enclosing type of the text languages. SYSTEM means "follow the device" and is
// resolved at the start of the game scene; the values are stored as 32-bit integers.
#pragma once

#include "engine/data/enum_names.h"

struct Language {
  ESCAPE_ENUM(Name, SYSTEM = 0, JP = 1, EN = 2, KO = 3, CN = 4, TW = 5)

  Name name = Name::SYSTEM;

  template <class V>
  void Fields(V& v) {
    v("name", name);
  }
};
