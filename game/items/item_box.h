// ItemBox: the strip of slots that shows what the player carries, one slot per owned item in the
// order obtained. It owns the owned-item list (saved under "ItemData" after every change), the slots
// and the selection; touch targets and puzzles ask it whether the selected item is the one they need.
//
// Invariant: entry i of HasItemList and the item of slots[i] have the same name. Every operation
// keeps it except SetItemInSlot on its own (the tutorial's sample item).
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "game/items/slot.h"
#include "game/shared/item.h"

class ItemBox : public engine::Component, public engine::SingleInstance<ItemBox> {
 public:
  std::vector<engine::Ref<Slot>> slots;
  engine::Ref<engine::GameObject> slotTemplate;
  engine::Ref<engine::GameObject> content;
  engine::Ref<Slot> selectedSlot;
  // The slot whose item the close-up dialog shows; cleared when the dialog closes.
  static inline engine::Ref<Slot> itemDialogSlot;
  // The owned items, in order: what is saved. Outlives the scene; replaced at the next first frame.
  static inline std::vector<std::shared_ptr<Item>> HasItemList;
  engine::Ref<engine::AudioSource> selectItemSound;
  engine::Ref<engine::AudioSource> openDialogSound;

  // Appends an owned item, saves, and shows it in a new covered slot; the selection stays.
  void SetItem(std::shared_ptr<Item> item);
  // A new slot for `item` at the end, without touching HasItemList and without saving.
  void SetItemInSlot(std::shared_ptr<Item> item);
  // Removes the first owned item of that name, and with it the item the close-up shows; the
  // remaining items close up in order, nothing is selected, and the list is saved.
  void DeleteItemInSlot(const std::shared_ptr<Item>& deleteItem);
  bool TryUseItem(const std::shared_ptr<Item>& useItem) const;
  bool TryUseItemInDialog(const std::shared_ptr<Item>& useItem) const;
  // The tap on a slot: select; a second tap opens the close-up; further taps keep the selection.
  void OnSelectSlot(int position);
  int GetItemListIndex(const std::shared_ptr<Item>& checkItem) const;
  // The debug start's items, given in order through the scene's box and catalogue; `requester`
  // (the game's settings) is named when the scene has neither. A name the catalogue lacks is
  // logged and still takes an entry, without an item.
  static void GiveDebugItems(const engine::Component& requester, const std::vector<Item::Name>& names);

  // The slot of the newest item (null when the box is empty).
  Slot* LastSlot() const { return slots.empty() ? nullptr : slots.back().Get(); }

  template <class V>
  void Fields(V& v) {
    v("slotTemplate", slotTemplate);
    v("content", content);
    v.Method("OnSelectSlot", &ItemBox::OnSelectSlot);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool SelectedIs(const std::shared_ptr<Item>& item) const;
  void Report(const std::string& problem) const;
};
