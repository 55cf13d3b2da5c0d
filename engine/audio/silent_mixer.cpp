#include "engine/audio/silent_mixer.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

// Steps are summed in floating point, and the frame loop hands them over as floats (0.02f is a
// little under 0.02): a clip of exactly n steps must still end on step n, not n + 1. One
// microsecond is far below a sample (22.7 us), so no real length is rounded off.
constexpr double END_TOLERANCE = 1e-6;

}  // namespace

VoiceId SilentMixer::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
  if (!clip || clip->samples() == 0) return {};
  VoiceId id = NextVoiceId();
  voices_.push_back({id, clip, clip->length(), 0, volume, loop});
  return id;
}

void SilentMixer::Stop(VoiceId voice) {
  std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void SilentMixer::SetVolume(VoiceId voice, float volume) {
  if (auto* v = const_cast<Voice*>(Find(voice))) v->volume = volume;
}

float SilentMixer::Volume(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->volume : 0.0f;
}

double SilentMixer::Elapsed(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->elapsed : 0.0;
}

void SilentMixer::Advance(double dt) {
  for (Voice& v : voices_) v.elapsed += dt;
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.elapsed >= v.length - END_TOLERANCE; });
}

const SilentMixer::Voice* SilentMixer::Find(VoiceId voice) const {
  if (!voice) return nullptr;
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
  return it == voices_.end() ? nullptr : &*it;
}

}  // namespace engine
