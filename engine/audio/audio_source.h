// AudioSource: a sound player on an object. It plays its clip through the process's mixer; mute
// keeps a sound playing at volume zero (so "is it still playing" does not change with the sound
// setting), and deactivating the object stops it.
//
// isPlaying() is true for exactly the clip's length (or until Stop); the length is the clip's real
// one, known from its PCM.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool playOnAwake = true;  // plays whenever the source becomes enabled
  bool mute = false;
  float volume = 1;  // 0..1; changes apply while playing (fades)
  bool loop = false;

  template <class V>
  void Fields(V& v) {
    v("clip", clip);
    v("playOnAwake", playOnAwake);
    v("mute", mute);
    v("volume", volume);
    v("loop", loop);
    v.Method("Play", &AudioSource::Play);
    v.Method("Stop", &AudioSource::Stop);
  }

  // From the start, stopping what this source played before (one-shots included). Nothing without
  // a clip or while the source is not active and enabled.
  void Play();
  void Stop();
  // Plays another clip over the current one, at volume * volumeScale; Stop stops it too.
  void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
  bool isPlaying() const;
  // Seconds since Play (0 when not playing).
  double time() const;
  // The mixer's voice of the last Play (null when none), for diagnostics and tests.
  VoiceId voice() const { return voice_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float EffectiveVolume() const;
  void ApplyVolume();

  struct OneShot {
    VoiceId voice;
    float scale = 1;
  };
  VoiceId voice_;
  std::vector<OneShot> oneShots_;
  float appliedVolume_ = -1;
};

}  // namespace engine
