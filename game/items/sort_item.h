// SortItem: fills the empty positions of an arrangement puzzle (a Sort on the parent object) with
// items from the item box. The positions' taps are bound to UseSortItem instead of the puzzle's own
// ChangeSprite: a tap on an empty position with a placeable item selected fades that item's piece
// in behind the input-blocking panel, then sets the item's flag, takes the item out of the box,
// saves the arrangement and checks it. Every other tap goes to the puzzle unchanged, so a placed
// piece is lifted and swapped like any other.
//
// The three authored lists are parallel: entry i of each belongs to item i. SortItem keeps no state
// of its own between taps: the placement lives on in the puzzle's saved arrangement and the flag.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/shared/item.h"

class SortPieces;

class SortItem : public engine::Component {
 public:
  static constexpr float FADE_TIME = 0.7f;

  std::vector<Item::Name> useItemNames;
  std::vector<std::shared_ptr<Item>> useItemList;
  std::vector<int> enableFlagIDs;
  int enableFlagID = 0;
  std::vector<int> itemIndexes;
  engine::Ref<engine::AudioSource> setItemSound;
  engine::Ref<engine::AudioSource> correctSound;

  void UseSortItem(int n);

  // The input-blocking panel lives in rooms, above the items; wiring.cpp fills this in.
  struct Links {
    void (*panel)(bool shown) = nullptr;
  };
  static Links& links();

  template <class V>
  void Fields(V& v) {
    v("useItemNames", useItemNames);
    v("enableFlagIDs", enableFlagIDs);
    v("itemIndexes", itemIndexes);
    v.Method("UseSortItem", &SortItem::UseSortItem);
  }

 protected:
  void Start() override;

 private:
  SortPieces* Puzzle() const;
  // Places item i at position n; false when an entry it needs is missing (logged, nothing changed).
  bool Place(SortPieces& puzzle, size_t i, int n);
  void Report(const std::string& problem) const;
};
