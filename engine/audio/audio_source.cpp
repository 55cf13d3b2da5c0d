/*
 * Plays one main voice and any number of one-shots through the process's mixer, keeping only their
 * voice ids. Play, Stop and the enable callbacks start and end voices, while Update passes volume
 * and mute changes on to those still held. The mixer is looked up on each call and not stored, so
 * it can be replaced while sources exist.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/data/type_registry.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(AudioSource);

float AudioSource::EffectiveVolume() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
  // Comes before the checks, so Play without a clip still silences what was playing.
  Stop();
  if (!clip || !isActiveAndEnabled()) return;
  appliedVolume_ = EffectiveVolume();
  voice_ = Audio::Mixer().Play(clip, appliedVolume_, loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
  if (!shot || !isActiveAndEnabled()) return;
  // Forgets finished one-shots, so the list does not grow with every effect played.
  std::erase_if(oneShots_, [](const OneShot& s) { return !Audio::Mixer().IsPlaying(s.voice); });
  // The scale is kept so that later volume changes hold the ratio: volume 0.5 with scale 0.5 plays
  // at 0.25, and raising the volume to 1 gives 0.5.
  if (VoiceId v = Audio::Mixer().Play(shot, EffectiveVolume() * volumeScale, false))
    oneShots_.push_back({v, volumeScale});
}

void AudioSource::Stop() {
  AudioMixer& mixer = Audio::Mixer();
  if (voice_) mixer.Stop(voice_);
  voice_ = {};
  for (const OneShot& s : oneShots_) mixer.Stop(s.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  AudioMixer& mixer = Audio::Mixer();
  if (mixer.IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return mixer.IsPlaying(s.voice); });
}

double AudioSource::time() const { return Audio::Mixer().Elapsed(voice_); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::ApplyVolume() {
  float v = EffectiveVolume();
  // Spares the mixer a call per frame while nothing changes. The initial -1 lies outside 0..1, so
  // the first comparison finds a difference.
  if (v == appliedVolume_) return;
  appliedVolume_ = v;
  AudioMixer& mixer = Audio::Mixer();
  if (voice_) mixer.SetVolume(voice_, v);
  for (const OneShot& s : oneShots_) mixer.SetVolume(s.voice, v * s.scale);
}

// Fields are plain members that the game and tweens write directly; the mixer learns of a change
// here, within the frame.
void AudioSource::Update() { ApplyVolume(); }

}  // namespace engine
