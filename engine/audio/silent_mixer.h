// SilentMixer: plays nothing and keeps time by the frame loop's step, so a voice is playing for
// exactly its clip's length in game frames and headless runs are repeatable.
#pragma once

#include <vector>

#include "engine/audio/audio_mixer.h"

namespace engine {

class SilentMixer final : public AudioMixer {
 public:
  const char* Name() const override { return "silent"; }
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void StopAll() override { voices_.clear(); }
  bool IsPlaying(VoiceId voice) const override { return Find(voice) != nullptr; }
  void SetVolume(VoiceId voice, float volume) override;
  double Elapsed(VoiceId voice) const override;
  void Advance(double dt) override;
  int PlayingCount() const override { return static_cast<int>(voices_.size()); }

  float Volume(VoiceId voice) const;

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    double length = 0;
    double elapsed = 0;
    float volume = 1;
    bool loop = false;
  };
  const Voice* Find(VoiceId voice) const;

  std::vector<Voice> voices_;
};

}  // namespace engine
