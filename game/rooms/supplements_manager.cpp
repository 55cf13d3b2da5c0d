#include "game/rooms/supplements_manager.h"

#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rooms/room.h"
#include "game/rooms/room_steps.h"
#include "game/rooms/scenery_flags.h"
#include "game/shared/get_all_children.h"

using engine::Color;
using engine::GameObject;

ESCAPE_REGISTER_COMPONENT(SupplementsManager);

namespace {

constexpr Color TRANSPARENT_WHITE{1, 1, 1, 0};

}  // namespace

engine::Image* SupplementsManager::Picture() const { return GetComponent<engine::Image>(); }

engine::Text* SupplementsManager::Label() {
  engine::Text* text = GetComponent<engine::Text>();
  // The authored colour is taken at the first touch: a text whose flags are already set is never
  // made transparent first, and Appear would otherwise paint it in a colour nobody chose. A copy
  // made while its text was transparent keeps the colour copied from its original.
  if (text && !colorTaken_) {
    colorTaken_ = true;
    if (!(text->color == TRANSPARENT_WHITE)) originalColor = text->color;
  }
  return text;
}

void SupplementsManager::Start() {
  started_ = true;
  CheckInvisible();
}

void SupplementsManager::Update() {
  Appear();
  Disappear();
}

void SupplementsManager::Appear() {
  if (needFlagIDs.empty()) return;
  for (int id : needFlagIDs) {
    if (!SceneryFlags::IsSet(id)) {
      appear = false;
      return;
    }
    appear = true;
  }
  if (!appear) return;
  if (engine::Image* image = Picture()) image->color = Color::White();
  if (engine::Text* text = Label()) text->color = originalColor.WithAlpha(1);
}

void SupplementsManager::Disappear() {
  if (SceneryFlags::IsSet(removeFlagID)) Invisible();
}

void SupplementsManager::Invisible() {
  if (engine::Image* image = Picture()) image->color = TRANSPARENT_WHITE;
  if (engine::Text* text = Label()) {
    // Only a colour of the author's is worth remembering: taking our own transparent white (the
    // text was made transparent already) would lose the real colour for good.
    if (!(text->color == TRANSPARENT_WHITE)) originalColor = text->color;
    text->color = TRANSPARENT_WHITE;
  }
}

void SupplementsManager::CheckInvisible() {
  if (!invisible) return;
  if (needFlagIDs.empty()) Invisible();
  for (int id : needFlagIDs)
    if (!SceneryFlags::IsSet(id)) Invisible();
}

namespace {

// The puzzle mirrors belong to the puzzles, above rooms; they are reached through the slots the
// room's start-up refresh runs them by.
void RunMirror(RoomSteps::Slot slot, GameObject& object) {
  if (RoomSteps::Step step = RoomSteps::Get(slot)) step(object);
}

}  // namespace

void SupplementsManager::UppdateSupplements() {
  Room* room = Room::instance.Get();
  if (!room || room->activeList.size() < 2 || !room->activeList[room->activeList.size() - 2]) {
    engine::Log::Warn("SupplementsManager.UppdateSupplements: no view below the visible one");
    return;
  }
  GameObject* below = room->activeList[room->activeList.size() - 2].Get();
  for (GameObject* o : GetAllChildren::GetAll(below)) {
    if (auto* scenery = o->GetComponent<SupplementsManager>()) {
      scenery->Appear();
      scenery->Disappear();
    }
    RunMirror(RoomSteps::Slot::SortSupplements, *o);
    RunMirror(RoomSteps::Slot::RotateSupplements, *o);
  }
}

void SupplementsManager::RefreshForDisplay(GameObject& view) {
  std::vector<GameObject*> objects = GetAllChildren::GetAll(&view);
  objects.insert(objects.begin(), &view);
  for (GameObject* o : objects) {
    if (auto* scenery = o->GetComponent<SupplementsManager>()) {
      if (!scenery->started_) scenery->CheckInvisible();
      scenery->Appear();
      scenery->Disappear();
    }
    RunMirror(RoomSteps::Slot::SortSupplements, *o);
    RunMirror(RoomSteps::Slot::SwitchSupplements, *o);
    RunMirror(RoomSteps::Slot::RotateSupplements, *o);
  }
}
