/*
 * Looks up the game scene's players once in Start, keeps them in static references, and silences
 * whatever setting is off. Music is really stopped and played again, while effects are only muted.
 * As long as a reference is empty, the static calls skip that player, and AddSEPlayer returns
 * null.
 */
#include "game/shell/sound_manager.h"

#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "engine/platform/prefs.h"

ESCAPE_REGISTER_COMPONENT(SoundManager);

namespace {

engine::GameObject* Child(const SoundManager& owner, const char* name) {
  // Searches direct children only; the first match wins.
  for (const auto& child : owner.gameObject()->children())
    if (child->name == name) return child.get();
  engine::ReportProblem(owner, std::string("no child \"") + name + "\"");
  return nullptr;
}

void MuteOn(engine::GameObject& object, bool mute) {
  for (const auto& component : object.components())
    if (auto* source = dynamic_cast<engine::AudioSource*>(component.get())) source->mute = mute;
}

}  // namespace

void SoundManager::Start() {
  engine::GameObject* bgmObject = Child(*this, BGM_KEY);
  bgm = bgmObject ? bgmObject->GetComponent<engine::AudioSource>() : nullptr;
  se = Child(*this, SE_KEY);
  _se = Child(*this, "_SE");
  // A setting that is on changes nothing here, so whether music starts is left to the player's own
  // settings.
  if (!IsOn(BGM_KEY)) PlayBGM(false);
  if (!IsOn(SE_KEY)) PlaySE(false);
}

bool SoundManager::IsOn(const char* key) { return engine::Prefs::GetInt(key, 1) == 1; }

void SoundManager::PlayBGM(bool playValue) {
  engine::AudioSource* player = bgm.Get();
  if (!player) return;
  if (playValue) player->Play();
  else player->Stop();
}

void SoundManager::PlaySE(bool playValue) {
  const bool mute = !playValue;
  // Players sitting on "SE" itself are not touched, only those in its children's trees. "_SE" is
  // the opposite: its own components are muted, without descending.
  if (engine::GameObject* named = se.Get())
    for (const auto& child : named->children()) MuteAll(child.get(), mute);
  if (engine::GameObject* added = _se.Get()) MuteOn(*added, mute);
}

void SoundManager::MuteAll(engine::GameObject* root, bool mute) {
  if (root) root->ForEachInTree([mute](engine::GameObject& o) { MuteOn(o, mute); });
}

engine::AudioSource* SoundManager::AddSEPlayer(std::shared_ptr<engine::AudioClip> clip) {
  engine::GameObject* added = _se.Get();
  if (!added) return nullptr;
  auto* source = added->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->clip = std::move(clip);
  source->mute = !IsOn(SE_KEY);
  return source;
}
