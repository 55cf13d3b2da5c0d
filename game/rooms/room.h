// Room: the four walls, the optional sub-rooms, the stack of open views, the arrows and the wall
// slide of the game scene.
//
// A view's name is its back ID: the views on the way to it are the views named by the prefixes of
// its name, shortest first, skipping prefixes that name nothing. A sub-room's views hang below its
// `source` view, and in the stack the sub-room is represented by its container.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "engine/time/tween.h"

namespace engine {
class AudioSource;
}

struct SubRoom {
  engine::Ref<engine::GameObject> room;
  engine::Ref<engine::GameObject> source;

  template <class V>
  void Fields(V& v) {
    v("room", room);
    v("source", source);
  }
};

class Room : public engine::Component, public engine::SingleInstance<Room> {
 public:
  Room();
  ~Room() override;

  static constexpr int WALL_COUNT = 4;

  std::vector<engine::Ref<engine::GameObject>> rooms;
  std::vector<SubRoom> subRooms;
  std::vector<engine::Ref<engine::GameObject>> allRooms;
  int now = 0;
  engine::Ref<engine::GameObject> leftArrow;
  engine::Ref<engine::GameObject> rightArrow;
  engine::Ref<engine::GameObject> backArrow;
  engine::Ref<engine::GameObject> current;
  std::vector<engine::Ref<engine::GameObject>> activeList;
  engine::Ref<engine::AudioSource> changeSound;
  engine::Ref<engine::GameObject> moveAnim;
  float duration = 0.5f;
  engine::Ref<engine::GameObject> source;
  engine::Ref<engine::GameObject> destination;

  void Move(std::string direction);
  void GoForward(engine::GameObject* activeObj);
  void GoBack();
  void Warp(std::string backID);
  void Warp(engine::GameObject* activeObj);
  std::string FindBack(std::string backID);
  void ShowArrows(bool show);
  void ShowBackArrow(bool show);
  // Spelled as SupplementsManager::UppdateSupplements, which callers name so.
  void UppdateSupplements(const std::vector<engine::GameObject*>& list);
  void MyInitialize();

  // The visible view: the last entry of the stack (null while the stack is empty).
  engine::GameObject* Visible() const;
  // Whether a wall slide is playing (input is blocked meanwhile).
  bool sliding() const { return slideCopies_[0] || slideCopies_[1]; }

  template <class V>
  void Fields(V& v) {
    v("rooms", rooms);
    v("subRooms", subRooms);
    v("leftArrow", leftArrow);
    v("rightArrow", rightArrow);
    v("backArrow", backArrow);
    v("moveAnim", moveAnim);
    v("duration", duration);
    v.Method("Move", &Room::Move);
    v.Method("GoForward", &Room::GoForward);
    v.Method("GoBack", &Room::GoBack);
    v.Method("Warp", static_cast<void (Room::*)(std::string)>(&Room::Warp));
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void MoveAnim(const std::string& direction, engine::GameObject* source, engine::GameObject* destination);
  void EndSlide();
  // The base view of wall `index` (its first child), or null with one log line when the wall or
  // its base view is missing.
  engine::GameObject* BaseView(int index) const;
  // The wall whose base view `view` is, or -1.
  int WallOfBaseView(const engine::GameObject* view) const;
  const SubRoom* SubRoomOf(const engine::GameObject* container) const;
  // What FindBack finds for one back ID: the container, the object to put on the stack (the view,
  // or the sub-room container for a sub-room's entry view) and the back ID to continue from.
  struct BackStep {
    engine::GameObject* container = nullptr;
    engine::GameObject* entry = nullptr;
    std::string backID;
  };
  BackStep Lookup(const std::string& backID) const;
  // Why Warp(backID) would not leave a stack that starts at a wall's base view ("" when it would).
  std::string PathProblem(std::string backID) const;
  void ViewChanged();
  // Keyboard: the arrow keys act exactly when a tap on the on-screen arrow would. The back key is the
  // scene's BackKey, which closes any dialog above the view before it reaches the back arrow.
  void PollKeys();

  engine::Ref<engine::GameObject> slideCopies_[2];
  engine::Tween slide_;
};
