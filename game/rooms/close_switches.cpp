#include "game/rooms/close_switches.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/event_system.h"
#include "game/rooms/door.h"
#include "game/shared/sound_players.h"

using engine::EventSystem;
using engine::GameObject;

ESCAPE_REGISTER_COMPONENT(CloseSwitches);

void CloseSwitches::Start() {
  GameObject* view = gameObject()->parent();
  if (!view) return;
  for (auto& sibling : view->children())
    if (auto* door = sibling->GetComponent<Door>()) DoorList.push_back(door);
}

void CloseSwitches::Close() {
  for (auto& ref : DoorList) {
    Door* door = ref.Get();
    if (!door || !door->open) continue;
    door->Close();
    SoundPlayers::Play(door->doorSound);
    return;
  }
  PassTapThrough();
}

void CloseSwitches::PassTapThrough() {
  EventSystem* events = EventSystem::current();
  GameObject* view = gameObject()->parent();
  if (!events || !view) return;

  gameObject()->SetActive(false);
  // The hit list is reused by the next hit test, which the tapped object may well run.
  std::vector<engine::Ref<GameObject>> hits;
  for (auto& hit : events->RaycastAll(events->pointerPosition())) hits.push_back(hit.gameObject);
  for (auto& ref : hits) {
    GameObject* hit = ref.Get();
    if (!hit) continue;
    // The view's own background ends the walk: a tap on the bare view does nothing.
    if (hit->name == view->name) break;
    if (EventSystem::HasHandler(*hit, engine::PointerEventType::PointerClick)) {
      events->ExecuteClick(hit);
      break;
    }
  }
  gameObject()->SetActive(true);
}
