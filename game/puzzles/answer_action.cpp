/*
 * Judges a puzzle's input and pays out its reward. CheckAnswer leads to Succeed, which raises the
 * panel and starts the answer animation if there is one; then a delayed call reaches UnlockFor,
 * which reads the puzzle's fields and hands them to Unlock. These steps are spread over time, so
 * the callbacks hold Refs and look the objects up again. A callback that finds its object gone
 * must lower the panel itself, since Unlock will not run.
 */
#include "game/puzzles/answer_action.h"

#include <string>

#include "engine/core/problem.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/items/item_box.h"
#include "game/items/item_dialog.h"
#include "game/items/item_generator.h"
#include "game/puzzles/answer.h"
#include "game/puzzles/answer_animation.h"
#include "game/rooms/door.h"
#include "game/rooms/obstruct.h"
#include "game/rooms/room.h"
#include "game/rooms/supplements_manager.h"
#include "game/shared/sound_players.h"
#include "game/state/game_manager.h"
#include "game/state/save_manager.h"
#include "game/state/save_transaction.h"

using engine::GameObject;
using engine::Log;
using engine::Ref;

ESCAPE_REGISTER_COMPONENT(AnswerAction);

namespace {

bool FlagSet(int id) {
  const SaveManager* save = SaveManager::instance.Get();
  return save && save->GetEnableFlag(id);
}

void Panel(bool shown) {
  // Without an Obstruct in the scene this does nothing, and the reward still runs.
  if (Obstruct* obstruct = Obstruct::instance.Get()) obstruct->OnPanel(shown);
}

std::string Yellow(const std::string& text) { return "<color=yellow>" + text + "</color>"; }

}  // namespace

void AnswerAction::Awake() {
  ClaimInstance(this);
  correctSound = SoundPlayers::Shared(*this, "correct");
  getItemSound = SoundPlayers::Shared(*this, "getItem");
  if (engine::Scene* s = scene())
    if (GameObject* dialog = s->FindByName(ITEM_DIALOG)) itemDialogCloseButton = dialog->Find(ITEM_DIALOG_CLOSE_BUTTON);
}

bool AnswerAction::CheckNeedFlagID(const std::vector<int>& needFlagIDs) const {
  const GameManager* settings = GameManager::instance.Get();
  // This switch passes the check before the loop, so no unmet flag is logged.
  if (settings && settings->ignoreNeedFlag) return true;
  bool all = true;
  for (int id : needFlagIDs)
    if (!FlagSet(id)) {
      Log::Info("needFlag不足:" + std::to_string(id));
      all = false;
    }
  return all;
}

void AnswerAction::CheckAnswer(Answer& puzzle) {
  const GameManager* settings = GameManager::instance.Get();
  // forceCorrect skips both the need-flags and the comparison, so any input succeeds.
  if (!(settings && settings->forceCorrect)) {
    if (!CheckNeedFlagID(puzzle.needFlagIDs)) return;
    Log::Info("入力:" + puzzle.input);
    // A wrong combination stays on show: these kinds give no wrong-answer feedback.
    if (puzzle.input != puzzle.answer) return;
  }
  Succeed(puzzle);
}

void AnswerAction::Succeed(Answer& puzzle) {
  Panel(true);
  Ref<AnswerAction> self(this);
  Ref<Answer> target(&puzzle);
  auto rewardAfterPause = [self, target] {
    AnswerAction* action = self.Get();
    if (!action) {
      Panel(false);
      return;
    }
    engine::Tween::DelayedCall(
        action->duration,
        [self, target] {
          if (AnswerAction* a = self.Get()) a->UnlockFor(target);
          else Panel(false);
        },
        /*realtime=*/true);
  };
  AnswerAnimation* animation = puzzle.answerAnim.Get();
  if (!animation) {
    rewardAfterPause();
    return;
  }
  // Kept for Unlock, which turns the scenery of these pictures back on after the pause.
  answerAnimImages = animation->images;
  animation->ReadySE();
  animation->Play();
  // The dialog shows its close control again the next time it opens.
  if (GameObject* close = itemDialogCloseButton.Get()) close->SetActive(false);
  // Set only after Play has returned, so an animation must end later than that: a completion
  // inside Play would find no callback, the reward would not come and the panel would stay up.
  animation->onComplete = rewardAfterPause;
}

void AnswerAction::UnlockFor(const Ref<Answer>& target) {
  Answer* puzzle = target.Get();
  if (!puzzle) {
    engine::ReportProblem(*this, "the solved puzzle was destroyed before its reward; no reward is given");
    Panel(false);
    return;
  }
  // The fields are read after the pause, so a change made to them during the animation counts.
  Unlock(puzzle->WarpID.Get(), puzzle->goBack, puzzle->doorTouch.Get(), puzzle->enableFlagID, puzzle->needFlagIDs,
         puzzle->getItemName, puzzle->removeItemName, answerAnimImages, puzzle->itemDialogInput);
}

void AnswerAction::Unlock(GameObject* WarpID, bool goBack, GameObject* doorTouch, int enableFlagID,
                          const std::vector<int>& needFlagIDs, Item::Name getItemName, Item::Name removeItemName,
                          const std::vector<Ref<engine::Image>>& answerAnimImages, bool itemDialogInput) {
  // The flag and the items of one reward are one write: a kill between them would leave a solved
  // puzzle whose item never comes.
  SaveTransaction reward;
  Log::Info("<b>----------</b>");
  Log::Info("<b>入力</b>");
  if (enableFlagID != 0) Log::Info(Yellow("enableFlagID:" + std::to_string(enableFlagID)));
  if (needFlagIDs.empty()) Log::Info(Yellow("needFlagID未設定"));
  for (int id : needFlagIDs) Log::Info(Yellow("needFlagID:" + std::to_string(id)));

  // Id 0 stands for a puzzle that sets no flag.
  if (enableFlagID != 0)
    if (SaveManager* save = SaveManager::instance.Get()) save->SetEnableFlag(enableFlagID);

  if (doorTouch) {
    if (Door* door = doorTouch->GetComponent<Door>()) door->Open();
    else engine::ReportProblem(*this, "doorTouch " + doorTouch->Path() + " carries no Door; nothing is opened");
  }

  Room* room = Room::instance.Get();
  if (WarpID && room) room->Warp(WarpID->name);
  if (goBack && room) {
    if (room->activeList.size() > 1) SupplementsManager::UppdateSupplements();
    room->GoBack();
  }

  ItemDialog* dialog = ItemDialog::instance.Get();
  if (itemDialogInput && dialog) {
    // The open dialog is cleared before the item step below; done later, this would hide the
    // dialog opened for the new item.
    if (dialog->itemDialog) dialog->itemDialog->SetActive(false);
    ItemDialog::HideChildren(dialog->itemDialogTouches);
    ItemDialog::HideChildren(dialog->itemInputs);
    if (GameObject* images = dialog->itemDialogAnimImages.Get())
      for (const auto& child : images->children()) {
        // A child with a CanvasGroup is hidden through the group and its own Image keeps its
        // alpha; only a child without a group has its Image made clear.
        if (auto* group = child->GetComponent<engine::CanvasGroup>()) group->alpha = 0;
        else if (auto* image = child->GetComponent<engine::Image>()) image->color.a = 0;
      }
  }

  ItemBox* box = ItemBox::instance.Get();
  const ItemGenerator* generator = ItemGenerator::instance.Get();
  // When both are missing, the report names only the ItemBox. Either one missing leaves out the
  // removal and the gain alike, while the rest of the reward goes on.
  if ((removeItemName != Item::Name::None || getItemName != Item::Name::None) && (!box || !generator))
    engine::ReportProblem(*this, std::string("the scene lacks its ") + (box ? "ItemGenerator" : "ItemBox") +
                                     "; the reward's items are left out");
  if (removeItemName != Item::Name::None && box && generator) box->DeleteItemInSlot(generator->Spawn(removeItemName));
  if (getItemName != Item::Name::None && box && generator) {
    getItem = generator->Spawn(getItemName);
    box->SetItem(getItem);
    // The last slot is read after SetItem has placed the new item, and stored before the dialog
    // opens.
    ItemBox::itemDialogSlot = box->LastSlot();
    if (dialog) dialog->OpenDialog(getItem);
  }

  // Answer animations switch these scenery components off while they animate the pictures.
  for (const auto& image : answerAnimImages)
    if (image)
      if (auto* scenery = image->GetComponent<SupplementsManager>()) scenery->SetEnabled(true);

  SoundPlayers::Play(correctSound);
  // Lowered last, so input stays blocked until the steps above have run.
  Panel(false);
}
