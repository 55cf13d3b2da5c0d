/*
 * Finds or creates the audio players that components use for their sounds. Both lookups start from
 * the requester's scene and a holder object found by name, and both return null after reporting
 * through ReportOnce, so callers must be ready for a missing player.
 */
#include "game/shared/sound_players.h"

#include <set>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/problem.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"

using engine::AudioSource;
using engine::GameObject;

namespace {

// A scene without a player is usually missing it everywhere: one line per name says so without
// repeating it for every touch target that asks; the line names the first one.
void ReportOnce(const engine::Scene* scene, std::string_view name, const engine::Component& requester,
                const std::string& problem) {
  // Kept until the program ends and keyed by the scene's address and the name; emplace returns
  // false for a pair already reported.
  static std::set<std::pair<const engine::Scene*, std::string>> reported;
  if (!reported.emplace(scene, std::string(name)).second) return;
  engine::WarnProblem(requester, problem);
}

}  // namespace

// A child with the right name but no AudioSource does not end the search, so a later child of the
// same name can still supply the player.
AudioSource* SoundPlayers::Shared(const engine::Component& requester, std::string_view name) {
  const engine::Scene* scene = requester.scene();
  GameObject* holder = scene ? scene->FindByName(SHARED_OBJECT) : nullptr;
  if (holder)
    for (auto& child : holder->children())
      if (child->name == name)
        if (auto* player = child->GetComponent<AudioSource>()) return player;
  ReportOnce(scene, name, requester,
             std::string("no sound player \"") + std::string(name) + "\" under the scene object " + SHARED_OBJECT);
  return nullptr;
}

AudioSource* SoundPlayers::AddRuntime(const engine::Component& requester, std::shared_ptr<engine::AudioClip> clip) {
  engine::Scene* scene = requester.scene();
  GameObject* holder = scene ? scene->FindByName(RUNTIME_OBJECT) : nullptr;
  if (!holder) {
    ReportOnce(scene, RUNTIME_OBJECT, requester,
               std::string("no scene object ") + RUNTIME_OBJECT + " to hold the players of animation sounds");
    return nullptr;
  }
  // The clip and playOnAwake are set before Attach, so the player is never on the holder with its
  // default settings.
  auto player = std::make_unique<AudioSource>();
  player->clip = std::move(clip);
  player->playOnAwake = false;
  // Ownership moves to the holder; the caller gets a borrowed pointer.
  return static_cast<AudioSource*>(holder->Attach(std::move(player)));
}

// Only a stored 1 counts as on; any other stored value means off.
bool SoundPlayers::EffectsOn() { return engine::Prefs::GetInt(EFFECTS_SETTING, 1) == 1; }
