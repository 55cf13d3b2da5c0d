#include "game/items/item_box.h"

#include "engine/core/problem.h"
#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "game/items/item_dialog.h"
#include "game/items/item_generator.h"
#include "game/shared/sound_players.h"
#include "game/state/game_manager.h"
#include "game/state/save_manager.h"
#include "game/state/save_transaction.h"

using engine::GameObject;
using engine::Ref;

ESCAPE_REGISTER_COMPONENT(ItemBox);

// The owned-item list outlives a scene, not the process.
static const bool resetsWithTheProcess = engine::ProcessState::OnReset([] {
  ItemBox::HasItemList.clear();
  ItemBox::itemDialogSlot = nullptr;
});

void ItemBox::Awake() {
  ClaimInstance(this);
  selectItemSound = SoundPlayers::Shared(*this, "selectItem");
  openDialogSound = SoundPlayers::Shared(*this, "sideMenu");
}

void ItemBox::Start() {
  SaveManager* save = SaveManager::instance.Get();
  HasItemList = save ? save->LoadItemData() : std::vector<std::shared_ptr<Item>>{};
  if (!save) Report("no SaveManager in the scene; the box starts empty");
  // Only the saved name counts: the slot gets a fresh record from the catalogue, the list keeps the
  // loaded one. A name the catalogue lacks leaves an empty slot that cannot be selected.
  ItemGenerator* generator = ItemGenerator::instance.Get();
  if (!generator && !HasItemList.empty()) Report("no ItemGenerator in the scene; saved items cannot be shown");
  for (const auto& record : HasItemList) SetItemInSlot(record && generator ? generator->Spawn(record->name) : nullptr);
}

void ItemBox::GiveDebugItems(const engine::Component& requester, const std::vector<Item::Name>& names) {
  ItemBox* box = instance.Get();
  ItemGenerator* generator = ItemGenerator::instance.Get();
  if (!box || !generator) {
    engine::ReportProblem(requester, "the debug items need an ItemBox and an ItemGenerator in the scene");
    return;
  }
  SaveTransaction grant;
  for (Item::Name name : names) {
    std::shared_ptr<Item> item = generator->Spawn(name);
    if (!item) engine::ReportProblem(requester, "debug item " + Item::NameOf(name) + " is not in the catalogue");
    box->SetItem(std::move(item));
  }
}

void ItemBox::Report(const std::string& problem) const { engine::ReportProblem(*this, problem); }

void ItemBox::SetItem(std::shared_ptr<Item> item) {
  HasItemList.push_back(item);
  if (SaveManager* save = SaveManager::instance.Get()) save->SaveItemData(HasItemList);
  SetItemInSlot(std::move(item));
}

void ItemBox::SetItemInSlot(std::shared_ptr<Item> item) {
  GameObject* parent = content.Get();
  GameObject* original = slotTemplate.Get();
  if (!parent || !original) {
    Report(std::string("no ") + (original ? "content" : "slotTemplate") + " to make a slot with; " +
           (item ? Item::NameOf(item->name) : std::string("the item")) + " is owned but not shown");
    return;
  }
  GameObject* copy = scene()->Clone(*original, parent);
  copy->SetActive(true);  // the template may be a hidden object of the scene
  Slot* slot = copy->GetComponent<Slot>();
  if (!slot) {
    Report("slotTemplate " + original->Path() + " carries no Slot");
    scene()->Destroy(copy);
    return;
  }
  slot->slotID = static_cast<int>(slots.size());
  slots.push_back(slot);
  if (auto* button = copy->GetComponent<engine::Button>()) {
    button->onClick.AddListener([self = Ref<ItemBox>(this), id = slot->slotID] {
      if (ItemBox* box = self.Get()) box->OnSelectSlot(id);
    });
  }
  slot->SetItem(std::move(item));
}

bool ItemBox::SelectedIs(const std::shared_ptr<Item>& item) const {
  const Slot* selected = selectedSlot.Get();
  return item && selected && selected->itemData && selected->itemData->name == item->name;
}

bool ItemBox::TryUseItem(const std::shared_ptr<Item>& useItem) const {
  const GameManager* settings = GameManager::instance.Get();
  if (settings && settings->forceUseItem) return true;
  return SelectedIs(useItem);
}

bool ItemBox::TryUseItemInDialog(const std::shared_ptr<Item>& useItem) const { return SelectedIs(useItem); }

int ItemBox::GetItemListIndex(const std::shared_ptr<Item>& checkItem) const {
  if (!checkItem) return -1;
  for (size_t i = 0; i < HasItemList.size(); ++i)
    if (HasItemList[i] && HasItemList[i]->name == checkItem->name) return static_cast<int>(i);
  return -1;
}

void ItemBox::OnSelectSlot(int position) {
  if (position < 0 || position >= static_cast<int>(slots.size()) || !slots[size_t(position)]) {
    Report("OnSelectSlot(" + std::to_string(position) + "): the box has " + std::to_string(slots.size()) +
           " slots; ignored");
    return;
  }
  Slot* slot = slots[size_t(position)].Get();
  if (!slot->image || !slot->image->sprite) return;

  for (auto& s : slots)
    if (s && !s->isEmpty()) s->Cover();

  if (selectedSlot != slot) {
    SoundPlayers::Play(selectItemSound);
  } else if (ItemDialog* dialog = ItemDialog::instance.Get()) {
    auto open = [&] {
      SoundPlayers::Play(openDialogSound);
      itemDialogSlot = slot;
      dialog->OpenDialog(slot->itemData);
    };
    if (!dialog->itemDialog || !dialog->itemDialog->activeSelf()) open();
    // The close-up may be open on another item: it switches to this one.
    if (slot->itemData != ItemDialog::itemDialogItem) open();
  }
  slot->OnSelected();
  selectedSlot = slot;
}

void ItemBox::DeleteItemInSlot(const std::shared_ptr<Item>& deleteItem) {
  const int index = GetItemListIndex(deleteItem);
  if (index < 0) return;
  // Using an item on a target inside the close-up consumes the item shown there too: that is how
  // two items combine. A slot already destroyed by an earlier rebuild counts as gone.
  int shownIndex = -1;
  if (Slot* shown = itemDialogSlot.Get(); shown && !shown->gameObject()->destroyPending() && !shown->isEmpty())
    for (size_t i = 0; i < slots.size(); ++i)
      if (slots[i] == shown) shownIndex = static_cast<int>(i);

  // The list is rebuilt from itself rather than from the slots, so an item whose slot could not be
  // shown (a name the catalogue lacks, a slot that failed to build) is kept, not silently dropped
  // from the save file. Where a slot shows the item, its catalogue record is the one kept.
  std::vector<std::shared_ptr<Item>> kept;
  for (size_t i = 0; i < HasItemList.size(); ++i) {
    if (static_cast<int>(i) == index || static_cast<int>(i) == shownIndex) continue;
    const auto& saved = HasItemList[i];
    const Slot* slot = i < slots.size() ? slots[i].Get() : nullptr;
    const bool slotShowsIt = slot && slot->itemData && saved && slot->itemData->name == saved->name;
    kept.push_back(slotShowsIt ? slot->itemData : saved);
  }
  HasItemList = std::move(kept);

  slots.clear();
  if (GameObject* parent = content.Get())
    for (auto& child : parent->children())
      if (!child->destroyPending()) scene()->Destroy(child.get());
  for (const auto& item : std::vector<std::shared_ptr<Item>>(HasItemList)) SetItemInSlot(item);

  if (SaveManager* save = SaveManager::instance.Get()) save->SaveItemData(HasItemList);
  selectedSlot = nullptr;
}
