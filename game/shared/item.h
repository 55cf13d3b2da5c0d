// Item: the record of one item the player can carry, and Angles, one further view of it. Items are
// compared by name everywhere; the other fields only carry presentation.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/data/enum_names.h"
#include "engine/data/field_ops.h"
#include "engine/render/sprite.h"

struct Angles {
  std::shared_ptr<engine::Sprite> angle;
  engine::Ref<engine::GameObject> itemTouch;
  engine::Ref<engine::GameObject> inputAngle;

  template <class V>
  void Fields(V& v) {
    v("angle", angle);
    v("itemTouch", itemTouch);
    v("inputAngle", inputAngle);
  }
};

struct Item {
  ESCAPE_ENUM(Name, None, handle, shavedIce, shavedIce_1, syrup, duck, lighter, scope, shell, vanilla, coppertone, lid,
              bottle, opener, hint, towel, key, mix, watermelon)

  Name name = Name::None;
  std::shared_ptr<engine::Sprite> sprite;
  engine::Ref<engine::GameObject> itemTouch;
  std::vector<Angles> angles;

  Item() = default;
  Item(Name name_, std::shared_ptr<engine::Sprite> sprite_, engine::Ref<engine::GameObject> itemTouch_,
       std::vector<Angles> angles_)
      : name(name_), sprite(std::move(sprite_)), itemTouch(itemTouch_), angles(std::move(angles_)) {}

  // The member name, as the debug log and the debug panel show an item ("key", "shavedIce_1").
  static std::string NameOf(Name name) { return engine::EnumNames<Name>::Name(name); }

  // Scene data (the catalogue) holds every field; the save file holds the name alone, because the
  // picture and the touch groups are references into the running scene and come back from the
  // catalogue at the next start.
  template <class V>
  void Fields(V& v) {
    v("name", name);
    if constexpr (std::is_same_v<V, engine::Describer>) {
      v("sprite", sprite);
      v("itemTouch", itemTouch);
      v("angles", angles);
    }
  }
};
