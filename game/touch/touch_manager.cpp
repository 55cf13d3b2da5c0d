/*
 * Runs one touch target: whether it takes taps, what a tap does, and how the author overlay paints
 * it. Start resolves the sounds, items, animations and warp target that the tap path relies on.
 * OnClickObj tries the needed item, then either applies the results at once or starts an animation
 * and leaves them to a completion handler. Update polls the flags to switch the image's
 * raycastTarget. Animated paths raise the panel through Obstruct, and their completion handlers
 * lower it again.
 */
#include "game/touch/touch_manager.h"

#include <algorithm>

#include "engine/core/problem.h"
#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/animations/ambient_replay.h"
#include "game/items/item_box.h"
#include "game/items/item_dialog.h"
#include "game/items/item_generator.h"
#include "game/rooms/door.h"
#include "game/rooms/obstruct.h"
#include "game/rooms/room.h"
#include "game/rooms/supplements_manager.h"
#include "game/shared/sound_players.h"
#include "game/state/game_manager.h"
#include "game/state/save_manager.h"
#include "game/state/save_transaction.h"
#include "game/touch/debug_text.h"

using engine::Color;
using engine::GameObject;
using engine::Log;
using engine::Ref;

ESCAPE_REGISTER_COMPONENT(TouchManager);

static const bool resetsWithTheProcess =
    engine::ProcessState::OnReset([] { TouchManager::debugTouchSprite = nullptr; });

namespace {

// Without a SaveManager a flag reads as unset. ID 0 is never set through SetEnableFlag, so Appear
// and Disappear normally leave a target alone where that ID is 0.
bool FlagSet(int id) {
  const SaveManager* save = SaveManager::instance.Get();
  return save && save->GetEnableFlag(id);
}

void SetFlag(int id) {
  if (SaveManager* save = SaveManager::instance.Get()) save->SetEnableFlag(id);
}

void Panel(bool shown) {
  if (Obstruct* obstruct = Obstruct::instance.Get()) obstruct->OnPanel(shown);
}

bool DebugTouchOn() {
  const GameManager* settings = GameManager::instance.Get();
  return settings && settings->debugTouch;
}

std::string Cyan(const std::shared_ptr<Item>& item, const char* what) {
  return "<color=cyan>" + Item::NameOf(item->name) + what + "</color>";
}

constexpr Color CLEAR_WHITE{1, 1, 1, 0};

}  // namespace

engine::Image* TouchManager::HitArea() const { return GetComponent<engine::Image>(); }

// If this runs before Start, debugTextTemplate is still empty and PlaceLabel adds nothing; Start
// calls DebugTouch again once the template is there.
void TouchManager::OnEnable() { DebugTouch(); }

void TouchManager::Start() {
  correctSound = SoundPlayers::Shared(*this, "correct");
  getItemSound = SoundPlayers::Shared(*this, "getItem");
  changeSound = SoundPlayers::Shared(*this, "room");

  touchAnimation = GetComponent<TouchAnimation>();
  cloudAnimation = GetComponent<CloudAnimation>();
  debugTextTemplate = DebugText::Template();
  // A disabled animation counts as none, so a tap takes the immediate path in OnClickObj.
  if (touchAnimation && !touchAnimation->enabled()) touchAnimation = nullptr;

  if (ItemGenerator* generator = ItemGenerator::instance.Get()) {
    if (useItemName != Item::Name::None) useItem = generator->Spawn(useItemName);
    if (getItemName != Item::Name::None) getItem = generator->Spawn(getItemName);
  } else if (useItemName != Item::Name::None || getItemName != Item::Name::None) {
    engine::ReportProblem(*this, "no ItemGenerator in the scene; its items are left out");
  }

  // The target's own flag replaces an authored removeFlagID: with enableFlagID 12 and removeFlagID
  // 30, it stops taking taps once 12 is set, and 30 no longer matters.
  if (enableFlagID != 0) removeFlagID = enableFlagID;
  // This is only the starting state: Appear turns the hit area on again once needFlagID is set.
  if (invalid)
    if (engine::Image* image = HitArea()) image->raycastTarget = false;

  // A target named like a view leads there, whatever was authored; a later container wins.
  if (const Room* room = Room::instance.Get())
    for (const auto& container : room->allRooms)
      if (container)
        for (const auto& child : container->children())
          if (child->name == gameObject()->name) warpID = child.get();

  DebugTouch();
}

void TouchManager::Update() {
  // The order decides the outcome when both flags are set: Disappear runs last, so the target ends
  // up not taking taps.
  Appear();
  Disappear();
}

void TouchManager::Appear() {
  if (FlagSet(needFlagID))
    if (engine::Image* image = HitArea()) image->raycastTarget = true;
}

void TouchManager::Disappear() {
  if (FlagSet(removeFlagID))
    if (engine::Image* image = HitArea()) image->raycastTarget = false;
}

void TouchManager::LogTap() const {
  Log::Info("<b>----------</b>");
  Log::Info("<b>タッチ名:" + gameObject()->name + "</b>");
  const std::pair<const char*, int> ids[] = {
      {"enableFlagID", enableFlagID}, {"needFlagID", needFlagID}, {"removeFlagID", removeFlagID}};
  for (auto [name, id] : ids)
    if (id != 0) Log::Info(std::string("<color=yellow>") + name + ":" + std::to_string(id) + "</color>");
}

void TouchManager::OnClickObj() {
  // A flag and the items it goes with are one write; so are those of the completion handlers below.
  SaveTransaction action;
  LogTap();
  ItemBox* box = ItemBox::instance.Get();
  // Tried once, before the paths split, so the animated and the immediate path share the result.
  // It is false as well when no item is needed, hence the separate useItem tests below.
  const bool selected = useItem && box && box->TryUseItem(useItem);

  if (TouchAnimation* anim = touchAnimation.Get()) {
    // The needed item was not used: the cloud, or just a log line, answers the tap, and no flag,
    // item or view changes.
    if (useItem && !selected) {
      if (CloudAnimation* cloud = cloudAnimation.Get()) {
        Panel(true);
        cloud->Cloud();
        cloud->onComplete = [] { Panel(false); };
      } else {
        Log::Info(Cyan(useItem, " が必要"));
      }
      return;
    }
    if (useItem) Log::Info(Cyan(useItem, " を使用"));
    Panel(true);
    anim->ReadySE();
    anim->Play();
    // The handlers hold a Ref instead of a bare pointer because the target may be gone when the
    // animation ends; they then still lower the panel, which would otherwise stay up.
    Ref<TouchManager> self(this);
    if (useItem) {
      if (anim->itemDialogAnim && anim->itemDialogCloseButton) anim->itemDialogCloseButton->SetActive(false);
      anim->onComplete = [self] {
        if (TouchManager* target = self.Get()) target->OnItemUseComplete();
        else Panel(false);
      };
    } else {
      anim->onComplete = [self] {
        if (TouchManager* target = self.Get()) target->OnPlainComplete();
        else Panel(false);
      };
    }
    return;
  }

  if (!useItem) {
    if (!getItem) {
      // No flag on this path, even with an enableFlagID: a doorway only leads somewhere.
      SoundPlayers::Play(changeSound);
      Move();
      return;
    }
    SetFlag(enableFlagID);
    GiveItem(false);
    SoundPlayers::Play(getItemSound);
    Log::Info(Cyan(getItem, " を取得"));
    if (DebugTouchOn()) DebugTouch();
    return;
  }

  if (!selected) {
    Log::Info(Cyan(useItem, " が必要"));
    return;
  }
  Log::Info(Cyan(useItem, " を使用"));
  SetFlag(enableFlagID);
  if (!remainItemAfterUse && box) box->DeleteItemInSlot(useItem);
  // Just one sound plays: the item sound if something is given, else the correct sound if a flag
  // was set, else the room sound.
  Ref<engine::AudioSource> sound = enableFlagID != 0 ? correctSound : changeSound;
  if (getItem) {
    GiveItem(true);
    sound = getItemSound;
  }
  SoundPlayers::Play(sound);
  OpenDoor();
  // Runs before Move because it looks at activeList, which Move can change.
  RefreshViewBelow();
  Move();
  PlayParentLoop();
}

void TouchManager::GiveItem(bool resetDialog) {
  ItemBox* box = ItemBox::instance.Get();
  ItemDialog* dialog = ItemDialog::instance.Get();
  // Both are checked before anything changes, so the item never lands in the box without its
  // close-up being shown.
  if (!box || !dialog) {
    engine::ReportProblem(*this, std::string("the scene lacks its ") + (box ? "ItemDialog" : "ItemBox") + "; " +
                                     Item::NameOf(getItem->name) + " cannot be given");
    return;
  }
  box->SetItem(getItem);
  ItemBox::itemDialogSlot = box->LastSlot();
  // The used item's close-up may still be open, so it is closed and its touches hidden before
  // OpenDialog shows the new item.
  if (resetDialog) {
    if (dialog->itemDialog) dialog->itemDialog->SetActive(false);
    ItemDialog::HideChildren(dialog->itemDialogTouches);
  }
  dialog->OpenDialog(getItem);
}

void TouchManager::OpenDoor() {
  if (!openTouch) return;
  if (Door* door = openTouch->GetComponent<Door>()) door->Open();
  else engine::ReportProblem(*this, "openTouch " + openTouch->Path() + " carries no Door");
}

void TouchManager::RefreshViewBelow() {
  const Room* room = Room::instance.Get();
  if (room && room->activeList.size() > 1) SupplementsManager::UppdateSupplements();
}

void TouchManager::PlayParentLoop() {
  GameObject* parent = gameObject()->parent();
  if (!parent) return;
  // Only the first AmbientReplay on the parent is played.
  for (const auto& component : parent->components())
    if (auto* loop = dynamic_cast<AmbientReplay*>(component.get())) {
      loop->Play();
      return;
    }
}

void TouchManager::OnItemUseComplete() {
  SaveTransaction action;
  // A second completion for a flag already set skips the rewards but still restores the close
  // control and lowers the panel. With enableFlagID 0 nothing records the use, so the block runs
  // on each completion.
  if (!FlagSet(enableFlagID)) {
    SetFlag(enableFlagID);
    if (!remainItemAfterUse)
      if (ItemBox* box = ItemBox::instance.Get()) box->DeleteItemInSlot(useItem);
    if (getItem) {
      GiveItem(true);
      SoundPlayers::Play(getItemSound);
    } else if (enableFlagID != 0) {
      SoundPlayers::Play(correctSound);
    }
    OpenDoor();
    const GameManager* settings = GameManager::instance.Get();
    if (!settings || !settings->debug) RefreshViewBelow();
    Move();
    PlayParentLoop();
    if (TouchAnimation* anim = touchAnimation.Get())
      for (auto& group : anim->canvasGroups)
        if (group) group->alpha = 1;
  }
  // The close control was hidden while the animation played inside the close-up; a use that gives
  // nothing would otherwise leave the player in a dialog without a way out.
  if (TouchAnimation* anim = touchAnimation.Get())
    if (anim->itemDialogAnim && anim->itemDialogCloseButton)
      if (ItemDialog* dialog = ItemDialog::instance.Get(); dialog && dialog->IsOpen())
        anim->itemDialogCloseButton->SetActive(true);
  if (DebugTouchOn()) DebugTouch();
  Panel(false);
}

void TouchManager::OnPlainComplete() {
  SaveTransaction action;
  if (enableFlagID != 0) {
    SetFlag(enableFlagID);
    SoundPlayers::Play(correctSound);
  }
  Move();
  Panel(false);
}

// A warp target takes precedence over goBack; without a Room neither happens.
void TouchManager::Move() {
  Room* room = Room::instance.Get();
  if (!room) return;
  if (GameObject* to = warpID.Get()) {
    const TouchAnimation* anim = touchAnimation.Get();
    if (!anim || !anim->disableBackAfterAnim) {
      room->Warp(to);
      return;
    }
    // The view that was showing is closed and dropped from the way back, so back leads one level
    // further up. Only that view is dropped: when the warp went elsewhere (another wall), the path
    // it built is kept whole.
    GameObject* left = room->Visible();
    room->Warp(to);
    // Nothing was showing, or the warp led to the same view, so there is no view to drop.
    if (!left || left == to) return;
    left->SetActive(false);
    auto& stack = room->activeList;
    if (stack.size() >= 2) {
      // The search leaves out the last entry, so the view now on top is never removed, and end() -
      // 1 doubles as "not found". If the warp left [hall, desk, drawer] and the desk was showing
      // before, the result is [hall, drawer].
      auto it = std::find(stack.begin(), stack.end() - 1, Ref<GameObject>(left));
      if (it != stack.end() - 1) stack.erase(it);
    }
    return;
  }
  if (goBack) room->GoBack();
}

// ---- the author overlay ----

void TouchManager::PlaceLabel(const std::string& text, const engine::Vec3* at) {
  // debugLabel_ remembers a single label, so the previous one must be destroyed before this is
  // called, as DebugTouch does. A null position keeps the template's own.
  if (!debugTextTemplate) return;
  GameObject* label = scene()->Clone(*debugTextTemplate, gameObject());
  label->name = DEBUG_TEXT;
  if (at) label->transform.SetLocalPosition(*at);
  if (auto* t = label->GetComponentInChildren<engine::Text>(true)) t->text = text;
  debugLabel_ = label;
}

// Repaints from scratch on each call. Blue means needFlagID is still unset, red means the target
// can be tapped, and transparent covers the rest: overlay off, target spent, or hit area off with
// no needed flag. Only sprite, colour and label change; raycastTarget is read but not touched, so
// the overlay does not affect play.
void TouchManager::DebugTouch() {
  engine::Image* image = HitArea();
  if (!image) return;
  // Only the label this overlay made is removed: a target's own children are scene content.
  if (GameObject* old = debugLabel_.Get()) scene()->Destroy(old);
  debugLabel_ = nullptr;

  // Climbs to the topmost parent, because only targets under the GAME_CANVAS root are painted.
  const GameObject* top = gameObject();
  while (top->parent()) top = top->parent();
  if (!DebugTouchOn() || top->name != GAME_CANVAS) {
    image->sprite = nullptr;
    image->color = CLEAR_WHITE;
    return;
  }
  image->sprite = debugTouchSprite;
  if (needFlagID != 0 && !FlagSet(needFlagID)) {
    image->color = {0, 0, 1, 0.2f};
    const engine::Vec3 below{0, -30, 0};
    PlaceLabel("needFlag:" + std::to_string(needFlagID), &below);
    return;
  }
  // A nonzero needFlagID here means its flag is set. It counts even while raycastTarget is still
  // off, since Appear may not turn that on until the next Update.
  if (image->raycastTarget || needFlagID != 0) {
    image->color = {1, 0, 0, 0.2f};
    if (removeFlagID != 0) {
      // With removeFlagID 12 the target is red and labelled "removeFlag:12" until flag 12 is set,
      // then transparent.
      if (!FlagSet(removeFlagID)) PlaceLabel("removeFlag:" + std::to_string(removeFlagID), nullptr);
      else image->color = CLEAR_WHITE;
    }
    return;
  }
  image->color = CLEAR_WHITE;
}
