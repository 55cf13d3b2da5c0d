/*
 * Maps voice ids onto SDL_mixer channels: the index in channels_ is the SDL channel number. Play
 * starts a ready clip at once through Start, or puts it in waiting_ until its samples exist.
 * Advance does the upkeep and has to be called regularly: it clears finished channels, starts
 * waiting voices and frees chunks whose clips are gone. The other calls look in both waiting_ and
 * channels_, since a voice can be in either.
 */
#include "engine/audio/detail/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("cannot start SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  // No format changes allowed: SDL converts to the device, and the clips stay as they are.
  if (Mix_OpenAudioDevice(AudioClip::FREQUENCY, AUDIO_S16SYS, AudioClip::CHANNELS, 1024, nullptr, 0) != 0) {
    error = std::string("cannot open the audio device: ") + Mix_GetError();
    // Balances the SDL_InitSubSystem above; no mixer exists yet whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlMixer> mixer(new SdlMixer);
  mixer->channels_.resize(static_cast<size_t>(Mix_AllocateChannels(INITIAL_CHANNELS)));
  return mixer;
}

SdlMixer::~SdlMixer() {
  // Playback stops first, so nothing reads the chunks or the clips' samples while they are
  // released below.
  Mix_HaltChannel(-1);
  for (auto& [key, entry] : chunks_) Mix_FreeChunk(entry.chunk);
  chunks_.clear();
  channels_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the cached chunk for a clip, or makes one. The cache holds only a weak reference, so it
// does not keep clips alive.
Mix_Chunk* SdlMixer::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  auto it = chunks_.find(clip.get());
  // The address may belong to a clip that died and a new one that took its place.
  if (it != chunks_.end() && it->second.clip.lock() == clip) return it->second.chunk;
  if (it != chunks_.end()) {
    Mix_FreeChunk(it->second.chunk);
    chunks_.erase(it);
  }
  const auto& pcm = clip->pcm();
  // SDL_mixer takes a non-const pointer but only reads the samples; the chunk does not own them,
  // and freeing it leaves them in place.
  auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm.data()));
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(pcm.size() * sizeof(int16_t)));
  if (!chunk) return nullptr;
  chunks_[clip.get()] = {clip, chunk};
  return chunk;
}

VoiceId SdlMixer::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
  if (!clip || clip->samples() == 0) return {};
  VoiceId id = NextVoiceId();
  if (!clip->ready()) {
    clip->StartSynthesis();
    waiting_.push_back({id, clip, volume, loop, 0});
    return id;
  }
  return Start(id, clip, volume, loop) ? id : VoiceId{};
}

bool SdlMixer::Start(VoiceId id, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) {
    Log::Error("Audio: cannot play " + clip->name() + ": " + Mix_GetError());
    return false;
  }
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  // Doubles the channels when all are busy, 32 to 64 to 128, then stops growing.
  if (channel < 0 && static_cast<int>(channels_.size()) < MAX_CHANNELS) {
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channels_.size()) * 2)));
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
    if (!reportedFull_) Log::Warn("Audio: every channel is busy; " + clip->name() + " was not played");
    // Limits the warning to one between two calls of Advance, which resets the flag.
    reportedFull_ = true;
    return false;
  }
  // An SDL channel keeps the volume of its previous voice, so it is set for each new one, once the
  // channel number is known.
  Mix_Volume(channel, MixVolume(volume));
  // Overwrites the record of a finished voice that Advance has not cleared yet, and so lets go of
  // its clip.
  channels_[static_cast<size_t>(channel)] = {id, clip, 0};
  return true;
}

SdlMixer::Waiting* SdlMixer::WaitingOf(VoiceId voice) {
  return const_cast<Waiting*>(static_cast<const SdlMixer*>(this)->WaitingOf(voice));
}

const SdlMixer::Waiting* SdlMixer::WaitingOf(VoiceId voice) const {
  if (!voice) return nullptr;
  for (const Waiting& w : waiting_) {
    if (w.id == voice) return &w;
  }
  return nullptr;
}

int SdlMixer::ChannelOf(VoiceId voice) const {
  // Idle channels hold an empty id, so an empty voice would otherwise match the first of them.
  if (!voice) return -1;
  for (size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].id == voice) return static_cast<int>(i);
  }
  return -1;
}

void SdlMixer::Stop(VoiceId voice) {
  std::erase_if(waiting_, [&](const Waiting& w) { return w.id == voice; });
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);  // synchronous: the mixer no longer reads the clip after this
  channels_[static_cast<size_t>(channel)] = {};
}

void SdlMixer::StopAll() {
  waiting_.clear();
  Mix_HaltChannel(-1);
  for (Channel& c : channels_) c = {};
}

bool SdlMixer::IsPlaying(VoiceId voice) const {
  if (WaitingOf(voice)) return true;
  int channel = ChannelOf(voice);
  // The record outlives the sound until the next Advance, so SDL is asked as well.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixer::SetVolume(VoiceId voice, float volume) {
  if (Waiting* w = WaitingOf(voice)) w->volume = volume;
  int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

double SdlMixer::Elapsed(VoiceId voice) const {
  if (const Waiting* w = WaitingOf(voice)) return w->elapsed;
  int channel = ChannelOf(voice);
  return channel >= 0 ? channels_[static_cast<size_t>(channel)].elapsed : 0.0;
}

void SdlMixer::Advance(double dt) {
  for (size_t i = 0; i < channels_.size(); ++i) {
    Channel& c = channels_[i];
    if (!c.id) continue;
    if (Mix_Playing(static_cast<int>(i))) {
      c.elapsed += dt;
    } else {
      c = {};
    }
  }
  // Voices whose samples arrived start now; the wait counts as part of their time.
  for (size_t i = 0; i < waiting_.size();) {
    Waiting& w = waiting_[i];
    w.elapsed += dt;
    if (!w.clip->ready()) {
      ++i;
      continue;
    }
    // Moved out first, because the erase invalidates w. The index stays put, as the next voice
    // slides into this place. If Start fails, the voice simply ends.
    Waiting started = std::move(w);
    waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
    if (Start(started.id, started.clip, started.volume, started.loop)) {
      // Start sets elapsed to 0, so the time spent waiting is put back.
      channels_[static_cast<size_t>(ChannelOf(started.id))].elapsed = started.elapsed;
    }
  }
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    // A clip on a channel or in waiting_ is held by a shared_ptr there, so an expired one is not
    // being played.
    if (it->second.clip.expired()) {
      Mix_FreeChunk(it->second.chunk);
      it = chunks_.erase(it);
    } else {
      ++it;
    }
  }
  reportedFull_ = false;
}

int SdlMixer::PlayingCount() const {
  int n = static_cast<int>(waiting_.size());
  for (size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].id && Mix_Playing(static_cast<int>(i))) ++n;
  }
  return n;
}

}  // namespace engine
