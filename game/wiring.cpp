// The game's hooks in one list: the steps of the room's start-up passes, the calls a lower
// subsystem makes into a higher one (the order is in game/README.md), and the checks the scene
// loader runs on every scene. The lower side declares a slot and calls it if it is filled; what
// fills it is written here, so a reader of room.cpp or game_manager.cpp finds where each call goes.
//
// A static initialiser of this file installs them, not a function the programs call: the game
// library is an object library, so this file is linked into every program that uses the game (the
// escape program, each test program, whose main comes from GoogleTest, the benchmarks and the
// fuzzers) and runs before main in each of them; there is no call anyone can forget. Every slot is
// a function-local static, so the order in which files are initialised does not matter, and a
// process reset leaves the hooks alone: they are how the program is put together, not its state.
//
// Component types still register themselves where they are defined (ESCAPE_REGISTER_COMPONENT).
#include "engine/core/action_scope.h"
#include "engine/core/game_object.h"
#include "engine/data/scene_loader.h"
#include "engine/ui/canvas_group.h"
#include "game/ads/ad_switches.h"
#include "game/animations/animation.h"
#include "game/animations/cloud_animation.h"
#include "game/animations/lift.h"
#include "game/debug/debug_manager.h"
#include "game/hints/guide_manager.h"
#include "game/hints/hint_hand.h"
#include "game/items/item_box.h"
#include "game/items/sort_item.h"
#include "game/puzzles/answer.h"
#include "game/puzzles/order.h"
#include "game/puzzles/rotate.h"
#include "game/puzzles/rotate_supplements.h"
#include "game/puzzles/slider.h"
#include "game/puzzles/sort.h"
#include "game/puzzles/sort_supplements.h"
#include "game/puzzles/switch.h"
#include "game/puzzles/switch_supplements.h"
#include "game/puzzles/tap_inputs.h"
#include "game/rooms/door.h"
#include "game/rooms/fade_manager.h"
#include "game/rooms/obstruct.h"
#include "game/rooms/room_steps.h"
#include "game/rooms/supplements_manager.h"
#include "game/shell/clear_scene_manager.h"
#include "game/shell/title_scene_manager.h"
#include "game/state/game_manager.h"
#include "game/state/save_transaction.h"
#include "game/state/startup_order.h"
#include "game/touch/touch_manager.h"

using engine::GameObject;
using RoomSlot = RoomSteps::Slot;

namespace {

void InstallRoomSteps() {
  // Room.MyInitialize, one pass each.
  RoomSteps::Set(RoomSlot::Order, [](GameObject& o) {
    if (auto* order = o.GetComponent<Order>()) {
      order->Ready();
      order->ReadyInputAnim();
    }
  });
  RoomSteps::Set(RoomSlot::Slider, [](GameObject& o) {
    if (auto* slider = o.GetComponent<Slider>()) slider->Ready();
  });
  RoomSteps::Set(RoomSlot::ScaleInput, [](GameObject& o) {
    if (auto* puzzle = o.GetComponent<ScaleInput>()) puzzle->Ready();
  });
  RoomSteps::Set(RoomSlot::RotateInput, [](GameObject& o) {
    if (auto* puzzle = o.GetComponent<RotateInput>()) puzzle->Ready();
  });
  RoomSteps::Set(RoomSlot::Door, [](GameObject& o) {
    if (auto* door = o.GetComponent<Door>(); door && door->doorImage) door->ReadyDoor();
  });
  RoomSteps::Set(RoomSlot::Lift, [](GameObject& o) {
    if (auto* lift = o.GetComponent<Lift>()) lift->ReadyLift();
  });

  // Room.UppdateSupplements. Pass 1, the puzzles' kept state:
  RoomSteps::Set(RoomSlot::Sort, [](GameObject& o) {
    if (auto* sort = o.GetComponent<Sort>()) sort->LoadSortInput();
  });
  RoomSteps::Set(RoomSlot::Rotate, [](GameObject& o) {
    if (auto* rotate = o.GetComponent<Rotate>()) rotate->KeepAnswer();
  });
  RoomSteps::Set(RoomSlot::Switch, [](GameObject& o) {
    if (auto* puzzle = o.GetComponent<Switch>()) puzzle->KeepAnswer();
  });
  // Pass 2, the scenery:
  RoomSteps::Set(RoomSlot::SupplementsManager, [](GameObject& o) {
    if (auto* scenery = o.GetComponent<SupplementsManager>()) {
      scenery->Appear();
      scenery->Disappear();
    }
  });
  RoomSteps::Set(RoomSlot::SortSupplements, [](GameObject& o) {
    if (auto* mirror = o.GetComponent<SortSupplements>()) mirror->ChangeSprites();
  });
  RoomSteps::Set(RoomSlot::SwitchSupplements, [](GameObject& o) {
    if (auto* mirror = o.GetComponent<SwitchSupplements>()) mirror->ChangeSprites();
  });
  RoomSteps::Set(RoomSlot::RotateSupplements, [](GameObject& o) {
    if (auto* mirror = o.GetComponent<RotateSupplements>()) mirror->ChangeDegree();
  });
  // Pass 3: the refresh leaves every cloud transparent.
  RoomSteps::Set(RoomSlot::CloudAnimation, [](GameObject& o) {
    if (auto* cloud = o.GetComponent<CloudAnimation>(); cloud && cloud->cloudImage) cloud->cloudImage->alpha = 0;
  });
  // Pass 4: hand markers are seen only in the copies of a view inside hint tiles.
  RoomSteps::Set(RoomSlot::HintHand, [](GameObject& o) {
    if (auto* hand = o.GetComponent<HintHand>()) hand->Disappear();
  });
}

void InstallRoomLinks() {
  // What the room and its doors ask of touch targets, lifts and the debug panel.
  RoomSteps::links().checkAnswerNeedFlagID = [] {
    if (DebugManager* panel = DebugManager::instance.Get()) panel->CheckAnswerNeedFlagID();
  };
  RoomSteps::links().touchFlags = [](const GameObject& object, int& needFlagID, int& removeFlagID) {
    const auto* target = object.GetComponent<TouchManager>();
    if (!target) return false;
    needFlagID = target->needFlagID;
    removeFlagID = target->removeFlagID;
    return true;
  };
  RoomSteps::links().debugTouch = [](GameObject& object) {
    if (auto* target = object.GetComponent<TouchManager>()) target->DebugTouch();
  };
  RoomSteps::links().restoreLift = [](GameObject& object) {
    if (auto* lift = object.GetComponent<Lift>()) lift->Restore();
  };
}

void InstallAnimationLinks() {
  // A clue loop spells out the answer of the puzzle on its refObj.
  Animation::links().answerOf = [](const GameObject& object) -> const std::string* {
    const auto* puzzle = object.GetComponent<Answer>();
    return puzzle ? &puzzle->answer : nullptr;
  };
}

void InstallStateLinks() {
  // The game scene's start-up and restart fade through the screen fade of rooms; a debug start's
  // items go into the item box.
  GameManager::links().fadeIn = [](float time) { FadeManager::FadeIn(time); };
  GameManager::links().fadeOut = [](float time, int scene) { FadeManager::FadeOut(time, scene); };
  GameManager::links().giveDebugItems = [](const GameManager& game, const std::vector<Item::Name>& items) {
    ItemBox::GiveDebugItems(game, items);
  };
}

void InstallItemLinks() {
  // A multi-item placement raises the rooms' input-blocking panel while its piece fades in.
  SortItem::links().panel = [](bool shown) {
    if (Obstruct* obstruct = Obstruct::instance.Get()) obstruct->OnPanel(shown);
  };
}

void InstallAdLinks() {
  // The placements obey the development switches of their scene's manager.
  adLinks().stage = [] {
    const GameManager* game = GameManager::instance.Get();
    return game ? AdSwitches{game->removeAds, game->testAd} : AdSwitches{};
  };
  adLinks().title = [] {
    const TitleSceneManager* title = TitleSceneManager::instance.Get();
    return title ? AdSwitches{title->removeAd, title->testAd} : AdSwitches{};
  };
  adLinks().clear = [] {
    const ClearSceneManager* clear = ClearSceneManager::instance.Get();
    return clear ? AdSwitches{clear->removeInterstitial, clear->testAd} : AdSwitches{};
  };
}

void InstallSaveTransactions() {
  // Every handler the engine runs for the player (a tap, a timeline's callback, a routine step) is
  // one save transaction: what it changed is written whole when it returns.
  engine::ActionScope::SetHooks(&SaveTransaction::Begin, [] { (void)SaveTransaction::End(); });
}

void InstallSceneChecks() {
  // Refused at load: a GameManager that would wake before the SaveManager it loads flags through.
  engine::SceneLoader::AddSceneCheck([](const std::vector<GameObject*>& roots) { return StartupOrder::Check(roots); });
}

void InstallGuideLinks() {
  // The guide opens by itself only on a new game, which the title decided.
  GuideManager::links().newGame = [] { return TitleSceneManager::showGuide; };
}

const bool installed =
    (InstallRoomSteps(), InstallRoomLinks(), InstallStateLinks(), InstallItemLinks(), InstallAdLinks(),
     InstallSaveTransactions(), InstallSceneChecks(), InstallGuideLinks(), InstallAnimationLinks(), true);

}  // namespace
