// The hint table of a stage, as the authors set it up on the hint dialog: one Hint per progress
// flag (entry k serves flag k + 1), each a list of hint details in button order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/data/enum_names.h"
#include "engine/ui/image.h"
#include "game/animations/animation.h"
#include "game/localization/local_text.h"
#include "game/rooms/door.h"
#include "game/shared/item.h"

struct HintType {
  ESCAPE_ENUM(Type, Mystery = 0, Input = 1, Answer = 2, GetItem = 3, UseItem = 4)

  // Not read by the logic; it labels the record in the authoring view.
  Type type = Type::Mystery;

  template <class V>
  void Fields(V& v) {
    v("type", type);
  }
};

// An item shown in place of a picture.
struct HintItemDetail {
  Item::Name hintItem = Item::Name::None;
  int angle = 0;  // 0: the item's own picture; n: its n-th alternative picture
  int offsetX = 0;
  int offsetY = 0;
  engine::Ref<Animation> hintItemAnim;

  template <class V>
  void Fields(V& v) {
    v("hintItem", hintItem);
    v("angle", angle);
    v("offsetX", offsetX);
    v("offsetY", offsetY);
    v("hintItemAnim", hintItemAnim);
  }
};

struct HintDetail {
  HintType::Type hintType = HintType::Type::Mystery;
  // The template of the picture: a room view (its name is the view's back ID, which the warp
  // uses) or a part of one. Ignored when hintItemDetail names an item.
  engine::Ref<engine::GameObject> hintImage;
  HintItemDetail hintItemDetail;
  Item::Name useItem = Item::Name::None;  // a badge with the item to use here
  // Shown open in the picture, every other door in it closed.
  engine::Ref<Door> openDoor;
  // Pictures still hidden in the live scene that the hint shows opaque, matched by name.
  std::vector<engine::Ref<engine::Image>> images;
  // The HintHand markers that pulse in this hint, matched by name.
  std::vector<engine::Ref<engine::GameObject>> hands;
  Comment comment;

  template <class V>
  void Fields(V& v) {
    v("hintType", hintType);
    v("hintImage", hintImage);
    v("hintItemDetail", hintItemDetail);
    v("useItem", useItem);
    v("openDoor", openDoor);
    v("images", images);
    v("hands", hands);
    v("comment", comment);
  }
};

struct Hint {
  // A label for the author; entries are found by their position, never by this.
  float flagID = 0;
  std::vector<HintDetail> hintDetail;

  template <class V>
  void Fields(V& v) {
    v("flagID", flagID);
    v("hintDetail", hintDetail);
  }
};

// A copy's name compares as its template's: "4a(Clone)" is "4a".
inline std::string WithoutClone(std::string name) {
  constexpr std::string_view SUFFIX = "(Clone)";
  while (name.size() >= SUFFIX.size() && name.compare(name.size() - SUFFIX.size(), SUFFIX.size(), SUFFIX) == 0)
    name.erase(name.size() - SUFFIX.size());
  return name;
}
