/*
 * Opens a sound device without holding up the caller, and keeps voices going on a silent mixer
 * until the device is there. The opener runs on its own thread, or inside OpenNow when asked for,
 * and leaves its result in opened_, error_ and finished_ under mutex_. Advance or Settle then
 * calls TakeOver once, which replays the surviving voices on the device. From then on voices_ maps
 * the ids callers hold to the device's own. If opening failed, device_ stays null and the silent
 * mixer goes on serving calls.
 */
#include "engine/audio/detail/opening_mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/platform/log.h"

namespace engine {

OpeningMixer::OpeningMixer(Opener open, When when) {
  if (when == When::WhenAsked) {
    open_ = open;
    return;
  }
  opener_ = std::thread([this, open] {
    std::string error;
    std::unique_ptr<AudioMixer> mixer = open(error);
    // The lock is taken only after open returns, so Advance can poll finished_ without waiting for
    // the device.
    std::lock_guard lock(mutex_);
    opened_ = std::move(mixer);
    error_ = std::move(error);
    finished_ = true;
  });
}

OpeningMixer::~OpeningMixer() {
  // The thread writes to this object's members, so it must end before they go; destroying a
  // joinable std::thread would also terminate the program.
  if (opener_.joinable()) opener_.join();
  // Voices end before the device they play on.
  voices_.clear();
  device_.reset();
  opened_.reset();
}

void OpeningMixer::OpenNow() {
  if (!open_) return;
  Opener open = open_;
  // Cleared before the call, so a second OpenNow returns at once.
  open_ = nullptr;
  std::string error;
  std::unique_ptr<AudioMixer> mixer = open(error);
  std::lock_guard lock(mutex_);
  opened_ = std::move(mixer);
  error_ = std::move(error);
  finished_ = true;
}

void OpeningMixer::Settle() {
  if (settled_) return;
  if (opener_.joinable()) opener_.join();
  {
    std::lock_guard lock(mutex_);
    // settled_ is still false here, so a later Settle or Advance tries again once OpenNow has run.
    if (!finished_) return;  // asked for, but not yet
  }
  TakeOver();
}

void OpeningMixer::TakeOver() {
  settled_ = true;
  std::lock_guard lock(mutex_);
  if (!opened_) {
    Log::Warn("Audio: " + error_ + "; continuing without sound");
    return;
  }
  device_ = std::move(opened_);
  AudioClip::SetEagerSynthesis(true);
  Log::Info("Audio: playing through SDL_mixer");
  for (auto& [id, w] : waiting_) {
    // Voices that were stopped or ran out in silence are not revived. The volume comes from
    // silent_, because SetVolume changes it there and not in waiting_; the caller's id stays valid
    // as the key in voices_.
    if (!silent_.IsPlaying(VoiceId{id})) continue;
    if (VoiceId on = device_->Play(w.clip, silent_.Volume(VoiceId{id}), w.loop)) voices_[id] = on;
  }
  waiting_.clear();
  silent_.StopAll();
}

void OpeningMixer::Advance(double dt) {
  if (!settled_) {
    bool finished;
    {
      std::lock_guard lock(mutex_);
      finished = finished_;
    }
    if (finished) Settle();
  }
  if (device_) {
    device_->Advance(dt);
    // Forget what the device has finished, so the table holds only what may still play.
    for (auto it = voices_.begin(); it != voices_.end();)
      it = device_->IsPlaying(it->second) ? std::next(it) : voices_.erase(it);
  } else {
    silent_.Advance(dt);
    // Dropping finished voices here also releases their clips, which matters when no device ever
    // arrives.
    for (auto it = waiting_.begin(); it != waiting_.end();)
      it = silent_.IsPlaying(VoiceId{it->first}) ? std::next(it) : waiting_.erase(it);
  }
}

VoiceId OpeningMixer::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
  if (!device_) {
    VoiceId id = silent_.Play(clip, volume, loop);
    if (id) waiting_[id.value] = {clip, volume, loop};
    return id;
  }
  VoiceId on = device_->Play(clip, volume, loop);
  if (!on) return {};
  VoiceId id = NextVoiceId();
  // The caller gets an id of this mixer, so ids from before and after the takeover are looked up
  // in the same table.
  voices_[id.value] = on;
  return id;
}

VoiceId OpeningMixer::DeviceVoice(VoiceId voice) const {
  auto it = voices_.find(voice.value);
  return it == voices_.end() ? VoiceId{} : it->second;
}

void OpeningMixer::Stop(VoiceId voice) {
  if (!device_) {
    silent_.Stop(voice);
    waiting_.erase(voice.value);
    return;
  }
  if (VoiceId on = DeviceVoice(voice)) device_->Stop(on);
  voices_.erase(voice.value);
}

void OpeningMixer::StopAll() {
  silent_.StopAll();
  waiting_.clear();
  if (device_) device_->StopAll();
  voices_.clear();
}

bool OpeningMixer::IsPlaying(VoiceId voice) const {
  if (!device_) return silent_.IsPlaying(voice);
  VoiceId on = DeviceVoice(voice);
  return on && device_->IsPlaying(on);
}

void OpeningMixer::SetVolume(VoiceId voice, float volume) {
  if (!device_) {
    silent_.SetVolume(voice, volume);
    return;
  }
  if (VoiceId on = DeviceVoice(voice)) device_->SetVolume(on, volume);
}

double OpeningMixer::Elapsed(VoiceId voice) const {
  if (!device_) return silent_.Elapsed(voice);
  VoiceId on = DeviceVoice(voice);
  return on ? device_->Elapsed(on) : 0;
}

int OpeningMixer::PlayingCount() const { return device_ ? device_->PlayingCount() : silent_.PlayingCount(); }

}  // namespace engine
