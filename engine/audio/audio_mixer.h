// AudioMixer: the back end that makes clips audible. Two of them: SDL_mixer on a real audio device,
// and a silent one for headless runs, tests and machines without sound, which still keeps time so
// that "is this sound still playing" means the same thing everywhere.
//
// A voice is one playing of one clip. Its id is never reused, not even by another mixer, so a source
// that asks about a voice that ended long ago (whose channel now plays something else, or whose
// mixer was replaced) gets "not playing".
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

struct VoiceId {
  uint64_t value = 0;
  constexpr explicit operator bool() const { return value != 0; }
  constexpr bool operator==(const VoiceId&) const = default;
};

class AudioMixer {
 public:
  virtual ~AudioMixer() = default;

  virtual const char* Name() const = 0;
  // Starts the clip from its beginning at volume 0..1. The null voice when nothing can play.
  virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void StopAll() = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // Seconds played since the voice started (looping voices keep counting); 0 when not playing.
  virtual double Elapsed(VoiceId voice) const = 0;
  // Called once per frame by the frame loop with the frame's unscaled step: the silent mixer's
  // clock, and the SDL mixer's moment to release what finished.
  virtual void Advance(double dt) = 0;
  virtual int PlayingCount() const = 0;

 protected:
  static VoiceId NextVoiceId() {
    static std::atomic<uint64_t> next{1};
    return VoiceId{next.fetch_add(1)};
  }
};

}  // namespace engine
