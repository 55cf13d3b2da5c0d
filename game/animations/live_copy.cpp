/*
 * Prepares a cloned view in two independent passes, one for sound and one for flag-driven
 * pictures. The loop and the clue are looked for on the copy's root object only, while muting and
 * scenery cover its whole tree.
 */
#include "game/animations/live_copy.h"

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/animations/animation.h"
#include "game/animations/particle_animation.h"
#include "game/rooms/supplements_manager.h"

using engine::GameObject;

namespace {

engine::AudioSource* MutedPlayer(GameObject& copy, std::shared_ptr<engine::AudioClip> clip) {
  auto* player = copy.AddComponent<engine::AudioSource>();
  player->clip = std::move(clip);
  player->playOnAwake = false;
  player->mute = true;
  return player;
}

}  // namespace

void LiveCopy::Silence(GameObject& copy) {
  engine::Scene* s = copy.scene();
  if (auto* loop = copy.GetComponent<Animation>()) {
    // The old players are destroyed first, as the loop made them itself and they may lie outside
    // the copy.
    for (const auto& player : loop->ses)
      if (player && s) s->Destroy(player.Get());
    loop->ses.clear();
    // One per clip, in order, keeps the loop's sound indices valid, and the filled list stops
    // ReadySE from making audible ones.
    for (const auto& clip : loop->audios) loop->ses.push_back(MutedPlayer(copy, clip));
  }
  // An empty entry also gets a player, without a clip, so PlaySound finds one at each index.
  if (auto* clue = copy.GetComponent<ParticleAnimation>())
    for (auto& player : clue->ses) player = MutedPlayer(copy, player ? player->clip : nullptr);
  copy.ForEachInTree([](GameObject& o) {
    for (const auto& component : o.components())
      if (auto* player = dynamic_cast<engine::AudioSource*>(component.get())) player->mute = true;
  });
}

void LiveCopy::KeepScenery(GameObject& copy) {
  engine::Scene* s = copy.scene();
  copy.ForEachInTree([s](GameObject& o) {
    if (auto* scenery = o.GetComponent<SupplementsManager>()) {
      // A view that was not on screen when a flag changed may still show the older look.
      scenery->Appear();
      scenery->Disappear();
      scenery->CheckInvisible();
      // Goes last, once the three calls have settled the look.
      if (s) s->Destroy(scenery);
    }
  });
}
