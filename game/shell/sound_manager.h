// SoundManager: applies the two sound settings of the preference store ("BGM", "SE"; 1 is on, a
// missing key counts as on) to the game scene's players: the music player "BGM", every player below
// "SE" (the shared named effects) and every player on "_SE" (the ones animation components add).
// The players are children of this component's object. Mute keeps a sound running silently, so
// switching the setting never changes whether a sound "is playing".
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/shared/sound_players.h"

class SoundManager : public engine::Component {
 public:
  static constexpr const char* BGM_KEY = "BGM";
  static constexpr const char* SE_KEY = SoundPlayers::EFFECTS_SETTING;

  static inline engine::Ref<engine::AudioSource> bgm;
  static inline engine::Ref<engine::GameObject> se;
  static inline engine::Ref<engine::GameObject> _se;

  static void PlayBGM(bool playValue);
  static void PlaySE(bool playValue);

  // Whether a setting is on: the stored integer is 1, or the key is missing.
  static bool IsOn(const char* key);
  // Mutes (or unmutes) every sound player on `root` and its descendants.
  static void MuteAll(engine::GameObject* root, bool mute);
  // A new player for `clip` on "_SE" that takes the current "SE" setting at once, so a player added
  // after the first frame is not louder than the setting says.
  static engine::AudioSource* AddSEPlayer(std::shared_ptr<engine::AudioClip> clip);

  template <class V>
  void Fields(V&) {}

 protected:
  void Start() override;
};
