// ItemDialog: the close-up of one item in the middle of the screen, with the item's own touch
// targets over its picture, so items can be examined, combined and solved. Opening for a new item
// while the dialog is open replaces its content; turning to the item's alternative view is one way
// until the dialog is opened again.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "game/shared/item.h"

class ItemDialog : public engine::Component, public engine::SingleInstance<ItemDialog> {
 public:
  engine::Ref<engine::GameObject> itemDialog;     // the dialog as a whole; shown means open
  engine::Ref<engine::GameObject> itemDialogObj;  // carries the image of the item's picture
  // The record shown (compared by identity by the item box); kept after closing.
  static inline std::shared_ptr<Item> itemDialogItem;
  engine::Ref<engine::GameObject> itemDialogTouches;  // the touch groups of all items
  engine::Ref<engine::GameObject> itemInputs;         // the puzzle inputs shown over turned items
  engine::Ref<engine::GameObject> itemDialogAnimImages;
  engine::Ref<engine::GameObject> closeButton;

  void OpenDialog(std::shared_ptr<Item> item);
  void CloseDialog();
  // Turns to the first alternative view of the shown item.
  void ChangeAngle();

  bool IsOpen() const { return itemDialog && itemDialog->activeSelf(); }

  template <class V>
  void Fields(V& v) {
    v("itemDialog", itemDialog);
    v("itemDialogObj", itemDialogObj);
    v("itemDialogTouches", itemDialogTouches);
    v("itemInputs", itemInputs);
    v("itemDialogAnimImages", itemDialogAnimImages);
    v("closeButton", closeButton);
    v.Method("CloseDialog", &ItemDialog::CloseDialog);
    v.Method("ChangeAngle", &ItemDialog::ChangeAngle);
  }

  // Hides every child of `container` (the touch groups, the inputs).
  static void HideChildren(const engine::Ref<engine::GameObject>& container);

 protected:
  void Awake() override { ClaimInstance(this); }

 private:
  void ShowPicture(const std::shared_ptr<engine::Sprite>& sprite);
  void Report(const std::string& problem) const;
};
