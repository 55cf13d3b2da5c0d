#include "game/rooms/room.h"

#include "engine/audio/audio_source.h"
#include "engine/core/problem.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/platform/input.h"
#include "engine/time/rect_tweens.h"
#include "engine/ui/event_system.h"
#include "game/rooms/display_copy.h"
#include "game/rooms/door.h"
#include "game/rooms/obstruct.h"
#include "game/rooms/room_steps.h"  // the passes' steps and the links are installed in game/wiring.cpp
#include "game/rooms/supplements_manager.h"
#include "game/shared/get_all_children.h"
#include "game/shared/sound_players.h"

using engine::GameObject;
using engine::Ref;

ESCAPE_REGISTER_COMPONENT(Room);

namespace {

// One character less: a whole UTF-8 sequence, so a name never ends in half a character.
std::string WithoutLastCharacter(const std::string& s) {
  size_t end = s.size();
  if (end == 0) return s;
  --end;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  return s.substr(0, end);
}

GameObject* ChildNamed(const GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  for (auto& child : parent->children())
    if (child->name == name) return child.get();
  return nullptr;
}

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

Room::Room() = default;
Room::~Room() = default;

void Room::Awake() {
  if (!ClaimInstance(this)) {
    // Two rooms would fight over the same walls and arrows; the first one keeps them.
    engine::ReportProblem(*this, "the scene already has a Room; this one stays idle");
    SetEnabled(false);
    return;
  }
  changeSound = SoundPlayers::Shared(*this, "room");

  if (rooms.size() != WALL_COUNT)
    engine::ReportProblem(*this, "rooms lists " + std::to_string(rooms.size()) + " walls; a room has exactly 4");
  allRooms.clear();
  for (auto& wall : rooms) allRooms.push_back(wall);
  for (auto& sub : subRooms) {
    if (!sub.room || !sub.source) engine::ReportProblem(*this, "a sub-room lacks its room or its source");
    allRooms.push_back(sub.room);
  }
}

void Room::Start() {
  activeList.clear();
  if (GameObject* first = rooms.empty() ? nullptr : ChildNamed(rooms[0].Get(), "1")) activeList.push_back(first);
  MyInitialize();
}

void Room::Update() { PollKeys(); }

GameObject* Room::Visible() const { return activeList.empty() ? nullptr : activeList.back().Get(); }

GameObject* Room::BaseView(int index) const {
  GameObject* wall = index >= 0 && index < int(rooms.size()) ? rooms[index].Get() : nullptr;
  if (!wall || wall->childCount() == 0) {
    engine::ReportProblem(*this, "wall " + std::to_string(index + 1) + " has no base view");
    return nullptr;
  }
  return wall->GetChild(0);
}

int Room::WallOfBaseView(const GameObject* view) const {
  if (!view) return -1;
  for (int i = 0; i < int(rooms.size()) && i < WALL_COUNT; ++i)
    if (rooms[i] && view->parent() == rooms[i].Get() && view->name == std::to_string(i + 1)) return i;
  return -1;
}

const SubRoom* Room::SubRoomOf(const GameObject* container) const {
  for (auto& sub : subRooms)
    if (sub.room == container) return &sub;
  return nullptr;
}

void Room::ShowArrows(bool show) {
  SetShown(leftArrow, show);
  SetShown(rightArrow, show);
}

void Room::ShowBackArrow(bool show) { SetShown(backArrow, show); }

void Room::Move(std::string direction) {
  int next = direction == "right" ? now + 1 : now - 1;
  if (next >= WALL_COUNT) next = 0;
  if (next < 0) next = WALL_COUNT - 1;
  // A wall missing from the data leaves the player where they are (logged by BaseView).
  GameObject* from = BaseView(now);
  GameObject* to = from ? BaseView(next) : nullptr;
  if (!to) return;

  source = from;
  rooms[now]->SetActive(false);
  now = next;
  destination = to;
  MoveAnim(direction, from, to);
  rooms[now]->SetActive(true);

  GameObject* baseView = ChildNamed(rooms[now].Get(), std::to_string(now + 1));
  if (!baseView) {
    engine::ReportProblem(*this, "wall " + std::to_string(now + 1) + " has no view named " + std::to_string(now + 1) +
                                     "; its first child " + to->name + " stands in");
    baseView = to;
  }
  if (!activeList.empty()) activeList.erase(activeList.begin());
  activeList.push_back(baseView);
}

void Room::GoForward(GameObject* activeObj) {
  if (!activeObj) {
    engine::ReportProblem(*this, "GoForward: no view given");
    return;
  }
  SoundPlayers::Play(changeSound);
  activeObj->SetActive(true);
  ShowArrows(false);
  ShowBackArrow(true);
  activeList.push_back(activeObj);
}

void Room::GoBack() {
  // At a base view there is nothing to leave; going on would empty the stack.
  if (activeList.size() < 2) {
    engine::WarnProblem(*this, "GoBack: already at a wall's base view");
    return;
  }
  current = activeList.back();
  if (GameObject* view = current.Get()) {
    auto restoreLift = RoomSteps::links().restoreLift;
    for (size_t i = 0; i < view->childCount(); ++i) {
      GameObject& child = *view->GetChild(i);
      if (auto* door = child.GetComponent<Door>()) door->Close();
      if (restoreLift) restoreLift(child);
    }
  }
  activeList.pop_back();
  SetShown(current, false);

  // Hidden and shown again at once, so that its objects run their steps for becoming shown.
  current = activeList.back();
  SetShown(current, false);
  SetShown(current, true);

  if (activeList.size() == 1) {
    ShowArrows(true);
    ShowBackArrow(false);
  }
  ViewChanged();
}

Room::BackStep Room::Lookup(const std::string& backID) const {
  for (size_t i = 0; i < allRooms.size(); ++i) {
    GameObject* container = allRooms[i].Get();
    GameObject* view = ChildNamed(container, backID);
    if (!view) continue;
    BackStep step{container, view, backID};
    if (i >= rooms.size() && container->GetChild(0) == view)
      if (const SubRoom* sub = SubRoomOf(container)) {
        step.backID = (sub->source ? sub->source->name : std::string()) + backID;
        step.entry = container;
      }
    return step;
  }
  return {nullptr, nullptr, backID};
}

std::string Room::FindBack(std::string backID) {
  BackStep step = Lookup(backID);
  if (!step.entry) return backID;
  step.container->SetActive(true);
  step.entry->SetActive(true);
  activeList.insert(activeList.begin(), step.entry);
  return step.backID;
}

std::string Room::PathProblem(std::string backID) const {
  const std::string requested = backID;
  std::vector<const GameObject*> subRoomsPassed;
  const GameObject* first = nullptr;
  bool foundRequested = false;
  while (!backID.empty()) {
    BackStep step = Lookup(backID);
    if (step.entry) {
      if (backID == requested) foundRequested = true;
      first = step.entry;
      if (step.entry == step.container) {
        // A sub-room whose source lies inside itself would lead back to it for ever.
        for (const GameObject* passed : subRoomsPassed)
          if (passed == step.container) return "the sub-room " + step.container->name + " is its own source";
        subRoomsPassed.push_back(step.container);
      }
    }
    backID = WithoutLastCharacter(step.backID);
  }
  if (!first) return "no view has this name or one on its way";
  if (WallOfBaseView(first) < 0)
    return "its path does not start at a wall's base view (it starts at " + first->name + ")";
  if (!foundRequested)
    engine::WarnProblem(*this,
                        "Warp(\"" + requested + "\"): no view has this name; showing the nearest view on its way");
  return {};
}

void Room::Warp(std::string backID) {
  // A back ID that leads to no wall would leave the player without a base view; stay where we are.
  std::string problem = PathProblem(backID);
  if (!problem.empty()) {
    GameObject* visible = Visible();
    engine::ReportProblem(*this, "Warp(\"" + backID + "\"): " + problem + "; the view stays " +
                                     (visible ? visible->name : std::string("unchanged")));
    return;
  }
  for (size_t i = activeList.size(); i-- > 1;) SetShown(activeList[i], false);
  activeList.clear();
  for (auto& container : allRooms) SetShown(container, false);
  ShowArrows(false);
  ShowBackArrow(false);

  while (!backID.empty()) {
    std::string back = FindBack(backID);
    backID = WithoutLastCharacter(back);
  }
  now = WallOfBaseView(activeList.front().Get());

  if (activeList.size() == 1) ShowArrows(true);
  else ShowBackArrow(true);
  ViewChanged();
}

void Room::Warp(GameObject* activeObj) {
  if (!activeObj) {
    engine::ReportProblem(*this, "Warp: no view given");
    return;
  }
  Warp(activeObj->name);
}

void Room::ViewChanged() {
  if (auto check = RoomSteps::links().checkAnswerNeedFlagID) check();
}

void Room::UppdateSupplements(const std::vector<GameObject*>& list) {
  RoomSteps::Run(RoomSteps::SupplementPasses(), list);
}

void Room::MyInitialize() {
  GameObject* holder = !rooms.empty() && rooms[0] ? rooms[0]->parent() : nullptr;

  std::vector<GameObject*> list;
  for (auto& container : allRooms) {
    if (!container) continue;
    std::vector<GameObject*> part = GetAllChildren::GetAll(container.Get());
    list.insert(list.end(), part.begin(), part.end());
  }
  RoomSteps::Run(RoomSteps::PreparationPasses(), list);
  UppdateSupplements(list);

  // The authored scene picks the start view by what it leaves shown: the last shown container of
  // the walls' holder, then its last shown child.
  auto lastShownChild = [](const GameObject* parent) -> GameObject* {
    if (!parent) return nullptr;
    for (size_t i = parent->childCount(); i-- > 0;)
      if (parent->GetChild(i)->activeSelf()) return parent->GetChild(i);
    return nullptr;
  };
  GameObject* container = lastShownChild(holder);
  if (!container) container = rooms.empty() ? nullptr : rooms[0].Get();
  GameObject* start = lastShownChild(container);
  if (!start) start = BaseView(0);
  if (!start) return;
  Warp(start->name);
}

namespace {

void ShowObstructPanel(bool shown) {
  if (Obstruct* obstruct = Obstruct::instance.Get()) SetShown(obstruct->obstructPanel, shown);
}

}  // namespace

void Room::MoveAnim(const std::string& direction, GameObject* source, GameObject* destination) {
  if (!moveAnim) {
    engine::ReportProblem(*this, "no moveAnim; the walls turn without a slide");
    return;
  }
  // A slide still playing ends before the next begins, so no copies are left behind.
  slide_.Complete();

  ShowObstructPanel(true);
  // The wall turned to may not have been shown yet: its pictures get the look they are about to have.
  SupplementsManager::RefreshForDisplay(*destination);
  GameObject* from = DisplayCopy::Make(*source, *moveAnim);
  GameObject* to = DisplayCopy::Make(*destination, *moveAnim);
  slideCopies_[0] = from;
  slideCopies_[1] = to;

  float w = from->transform.RectSize().x;
  float side = direction == "right" ? 1.0f : -1.0f;
  engine::Vec3 p = to->transform.localPosition();
  to->transform.SetLocalPosition({side * w, p.y, p.z});
  slide_ =
      engine::RectTweens::LocalMoveX(moveAnim->transform, -side * w, duration).OnComplete([self = Ref<Room>(this)] {
        if (Room* room = self.Get()) room->EndSlide();
      });
}

void Room::EndSlide() {
  slide_ = {};
  for (auto& copy : slideCopies_) {
    if (copy) scene()->Destroy(copy.Get());
    copy = nullptr;
  }
  if (moveAnim) {
    engine::Vec3 p = moveAnim->transform.localPosition();
    moveAnim->transform.SetLocalPosition({0, p.y, p.z});
  }
  ShowObstructPanel(false);
}

void Room::PollKeys() {
  using engine::Input;
  using engine::Key;
  const Ref<GameObject>* arrow = nullptr;
  if (Input::GetKeyDown(Key::Left)) arrow = &leftArrow;
  else if (Input::GetKeyDown(Key::Right)) arrow = &rightArrow;
  if (!arrow || !*arrow || !(*arrow)->activeInHierarchy()) return;

  // A key is the arrow: it acts only where a tap on the arrow would reach it, so the panel of a
  // slide, a fade or a dialog over the arrow blocks the key as it blocks the finger.
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return;
  GameObject* hit = events->Raycast(engine::EventSystem::CenterOf(**arrow));
  if (hit && hit->IsChildOf(arrow->Get())) events->ExecuteClick(hit);
}
