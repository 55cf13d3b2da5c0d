/*
 * Fills one shared close-up with the picture and touch group of whichever item is opened.
 * OpenDialog stores the record in the static itemDialogItem, and ChangeAngle later works from that
 * record. CloseDialog only hides objects and clears the item box's slot reference, so the record
 * stays set.
 */
#include "game/items/item_dialog.h"

#include "engine/core/problem.h"
#include "engine/core/process_state.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "game/items/item_box.h"

using engine::GameObject;
using engine::Ref;

ESCAPE_REGISTER_COMPONENT(ItemDialog);

// The record is static and so outlives the scene; the reset hook lets go of it.
static const bool resetsWithTheProcess = engine::ProcessState::OnReset([] { ItemDialog::itemDialogItem = nullptr; });

namespace {
void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void ItemDialog::Report(const std::string& problem) const { engine::ReportProblem(*this, problem); }

void ItemDialog::HideChildren(const Ref<GameObject>& container) {
  if (GameObject* parent = container.Get())
    for (auto& child : parent->children()) child->SetActive(false);
}

void ItemDialog::ShowPicture(const std::shared_ptr<engine::Sprite>& sprite) {
  engine::Image* image = itemDialogObj ? itemDialogObj->GetComponent<engine::Image>() : nullptr;
  if (image) image->sprite = sprite;
  else Report("itemDialogObj carries no Image; the item's picture is not shown");
}

void ItemDialog::OpenDialog(std::shared_ptr<Item> item) {
  if (!item) {
    Report("OpenDialog without an item (a name missing from the catalogue?); the dialog stays as it is");
    return;
  }
  // Hidden before the new item's group is shown, or the groups of the item shown before would
  // still take taps over the new picture.
  HideChildren(itemDialogTouches);
  itemDialogItem = item;
  SetShown(closeButton, true);
  ShowPicture(item->sprite);
  SetShown(item->itemTouch, true);
  SetShown(itemDialog, true);
}

void ItemDialog::CloseDialog() {
  ItemBox::itemDialogSlot = nullptr;
  SetShown(itemDialog, false);
  HideChildren(itemDialogTouches);
  HideChildren(itemInputs);
}

void ItemDialog::ChangeAngle() {
  if (!itemDialogItem || itemDialogItem->angles.empty()) {
    Report("ChangeAngle: the shown item has no alternative view");
    return;
  }
  const Angles& view = itemDialogItem->angles.front();
  // A view with a sprite swaps both the picture and the touch group; one without it leaves both
  // and shows its input object on top.
  if (view.angle) {
    ShowPicture(view.angle);
    SetShown(itemDialogItem->itemTouch, false);
    SetShown(view.itemTouch, true);
  } else {
    SetShown(view.inputAngle, true);
  }
}
