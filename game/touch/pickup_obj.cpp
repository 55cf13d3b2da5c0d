#include "game/touch/pickup_obj.h"

#include "engine/core/problem.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "game/items/item_box.h"
#include "game/items/item_dialog.h"
#include "game/items/item_generator.h"
#include "game/shared/sound_players.h"
#include "game/state/save_manager.h"
#include "game/state/save_transaction.h"

ESCAPE_REGISTER_COMPONENT(PickupObj);

namespace {

engine::GameObject* FindByTag(const engine::Scene& scene, const std::string& tag) {
  engine::GameObject* found = nullptr;
  for (auto& root : scene.roots())
    root->ForEachInTree([&](engine::GameObject& o) {
      if (!found && o.tag == tag) found = &o;
    });
  return found;
}

}  // namespace

void PickupObj::Start() {
  if (ItemGenerator* generator = ItemGenerator::instance.Get()) item = generator->Spawn(itemName);
  engine::GameObject* player = scene() ? FindByTag(*scene(), GET_ITEM_SOUND_TAG) : nullptr;
  getItemSound = player ? player->GetComponent<engine::AudioSource>() : nullptr;
  if (!getItemSound) engine::WarnProblem(*this, std::string("no sound player tagged ") + GET_ITEM_SOUND_TAG);
}

void PickupObj::OnClickObj() {
  // The flag and the item are one write: a flag saved alone would refuse the item forever.
  SaveTransaction action;
  SaveManager* save = SaveManager::instance.Get();
  // Nothing hides a pickup's hit area once it is taken: without this a second tap would hand out
  // the item again.
  if (save && enableFlagID != 0 && save->GetEnableFlag(enableFlagID)) return;
  if (!item) {
    engine::ReportProblem(*this, Item::NameOf(itemName) + " is not in the item catalogue; nothing is picked up");
    return;
  }
  if (save) save->SetEnableFlag(enableFlagID);
  if (ItemDialog* dialog = ItemDialog::instance.Get()) dialog->OpenDialog(item);
  if (ItemBox* box = ItemBox::instance.Get()) box->SetItem(item);
  SoundPlayers::Play(getItemSound);
}
