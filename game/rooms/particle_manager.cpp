/*
 * Starts a view's emitters on enabling if their flags allow it, and checks each frame whether they
 * must stop. Stopping does not deactivate them, and only OnEnable plays them again.
 */
#include "game/rooms/particle_manager.h"

#include "engine/data/type_registry.h"
#include "engine/fx/particle_system.h"
#include "game/rooms/room.h"
#include "game/rooms/scenery_flags.h"

using engine::GameObject;
using engine::ParticleSystem;

ESCAPE_REGISTER_COMPONENT(ParticleManager);

void ParticleManager::OnEnable() {
  for (auto& ref : particles) {
    ParticleSystem* emitter = ref.Get();
    if (!emitter) continue;
    emitter->Stop();
    // A needFlagID of 0 sets no condition; with 12, enabling leaves the emitters inactive while
    // flag 12 is unset.
    bool waiting = needFlagID != 0 && !SceneryFlags::IsSet(needFlagID);
    if (waiting || SceneryFlags::IsSet(removeFlagID)) {
      emitter->gameObject()->SetActive(false);
    } else {
      emitter->gameObject()->SetActive(true);
      emitter->Play();
    }
  }
}

void ParticleManager::StopAndClearAll() {
  for (auto& ref : particles)
    if (ParticleSystem* emitter = ref.Get()) {
      emitter->Stop(true);
      emitter->Clear(true);
    }
}

void ParticleManager::StopParticle() {
  if (SceneryFlags::IsSet(removeFlagID)) {
    StopAndClearAll();
    return;
  }
  // A copy is not the visible view itself, so the comparison below would stop its effects.
  if (gameObject()->name.find("Clone") != std::string::npos) return;

  Room* room = Room::instance.Get();
  GameObject* back = room ? room->Visible() : nullptr;
  // When a "Room_" container is the visible object, its first child counts as the view.
  if (back && back->name.find("Room_") != std::string::npos && back->childCount() > 0) back = back->GetChild(0);
  currentBack = back;
  if (gameObject() != back) StopAndClearAll();
}
