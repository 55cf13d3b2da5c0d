// The scene's sound players: the shared named players under the scene object "SE" ("correct",
// "getItem", "room", "setItem", "useItem", "cloud", "selectItem", "sideMenu", ...), and the players
// that components create for their own clips on the scene object "_SE". Muting sound effects works
// on both objects, so every effect of the game plays through one of them.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"

namespace engine {
class Component;
class Scene;
}  // namespace engine

class SoundPlayers {
 public:
  static constexpr const char* SHARED_OBJECT = "SE";
  static constexpr const char* RUNTIME_OBJECT = "_SE";
  // The preference that switches every sound effect (1 on, 0 off, missing counts as on).
  static constexpr const char* EFFECTS_SETTING = "SE";

  // Whether sound effects are on now. Players outside "SE" and "_SE" read it when they are made ready.
  static bool EffectsOn();

  // The player on the child `name` of "SE"; null, with one log line per missing name and scene,
  // naming `requester` (the component that asked), when the scene lacks it.
  static engine::AudioSource* Shared(const engine::Component& requester, std::string_view name);

  // A new player on "_SE" for `clip`, not playing on creation; null (with a log line naming
  // `requester`) when the scene has no "_SE".
  static engine::AudioSource* AddRuntime(const engine::Component& requester, std::shared_ptr<engine::AudioClip> clip);

  // Plays from the start; nothing for a missing player.
  static void Play(const engine::Ref<engine::AudioSource>& player) {
    if (engine::AudioSource* p = player.Get()) p->Play();
  }
  static void Stop(const engine::Ref<engine::AudioSource>& player) {
    if (engine::AudioSource* p = player.Get()) p->Stop();
  }
};
