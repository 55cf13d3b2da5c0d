// SdlMixer: plays clips on the audio device through SDL_mixer. Each clip becomes a Mix_Chunk over
// the clip's own PCM (no copy); a channel keeps its clip alive until the mixer has finished with it.
// A clip whose samples are still being synthesised does not stall the frame: its voice waits (and
// counts as playing) until the samples are there, then starts.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_mixer.h"

struct Mix_Chunk;

namespace engine {

class SdlMixer final : public AudioMixer {
 public:
  static constexpr int INITIAL_CHANNELS = 32;
  static constexpr int MAX_CHANNELS = 128;

  // Opens the default audio device in the clips' format. Null, with error, when no device opens.
  static std::unique_ptr<SdlMixer> Open(std::string& error);
  ~SdlMixer() override;

  const char* Name() const override { return "sdl_mixer"; }
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void StopAll() override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;
  double Elapsed(VoiceId voice) const override;
  void Advance(double dt) override;
  int PlayingCount() const override;

 private:
  SdlMixer() = default;
  struct Channel {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    double elapsed = 0;
  };
  struct Chunk {
    std::weak_ptr<const AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
  };
  struct Waiting {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool loop = false;
    double elapsed = 0;
  };
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  int ChannelOf(VoiceId voice) const;
  Waiting* WaitingOf(VoiceId voice);
  const Waiting* WaitingOf(VoiceId voice) const;
  bool Start(VoiceId id, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop);

  std::vector<Channel> channels_;
  std::vector<Waiting> waiting_;
  std::unordered_map<const AudioClip*, Chunk> chunks_;
  bool reportedFull_ = false;
};

}  // namespace engine
