// Item: the record of one item the player can carry. Items are compared by name everywhere; the
// other fields only carry presentation and are restored from the catalogue, never from the save file.
#pragma once

#include <memory>
#include <vector>

#include "engine/data/enum_names.h"

struct Item {
  ESCAPE_ENUM(Name, None, handle, shavedIce, shavedIce_1, syrup, duck, lighter, scope, shell, vanilla, coppertone,
              lid, bottle, opener, hint, towel, key, mix, watermelon)

  Name name = Name::None;

  template <class V>
  void Fields(V& v) {
    v("name", name);
  }
};
