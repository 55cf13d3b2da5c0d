// OpeningMixer: the mixer while the audio device opens on a thread of its own. Opening a device can
// wait a long time inside SDL (about 100 ms where there is no sound card), which must not stand
// between the start and the first frame. Until the device is there it keeps time like the silent
// mixer; once it is, every voice still playing starts again on the device (a sound begun in the
// first frames is heard a little late rather than not at all), and from then on each call goes to
// the device's mixer. Voice ids stay its own, so the sources holding them never notice the change.
//
// Where there are no threads (a browser page, which also keeps audio shut until the player touches
// it) the mixer opens the device when asked, on the asking thread, and hands the voices over at the
// next Advance, the same moment as when the opening thread finishes.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/silent_mixer.h"

namespace engine {

class OpeningMixer final : public AudioMixer {
 public:
  // `open` runs on the opening thread: the device's mixer, or null with `error` set.
  using Opener = std::unique_ptr<AudioMixer> (*)(std::string& error);
  enum class When { OnItsOwnThread, WhenAsked };
  explicit OpeningMixer(Opener open, When when = When::OnItsOwnThread);
  ~OpeningMixer() override;

  const char* Name() const override { return device_ ? device_->Name() : "opening"; }
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void StopAll() override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;
  double Elapsed(VoiceId voice) const override;
  // Also where the opened device is taken over, on the frame's own thread.
  void Advance(double dt) override;
  int PlayingCount() const override;

  // When asked: opens the device now, on this thread (once; later calls do nothing).
  void OpenNow();
  // Waits for the opening thread and takes the device over (tests, and the end of the program);
  // when asked, takes over what OpenNow opened, if it was called.
  void Settle();
  bool opened() const { return device_ != nullptr; }

 private:
  struct Waiting {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool loop = false;
  };
  void TakeOver();
  // The device's voice for one of ours; the null voice when it has none.
  VoiceId DeviceVoice(VoiceId voice) const;

  SilentMixer silent_;
  std::unordered_map<uint64_t, Waiting> waiting_;  // our voices on the silent mixer, by id
  std::unique_ptr<AudioMixer> device_;
  std::unordered_map<uint64_t, VoiceId> voices_;  // our voice -> the device's

  std::mutex mutex_;
  bool finished_ = false;
  std::unique_ptr<AudioMixer> opened_;
  std::string error_;
  Opener open_ = nullptr;  // when asked, until OpenNow
  std::thread opener_;
  bool settled_ = false;
};

}  // namespace engine
