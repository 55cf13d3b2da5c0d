/*
 * Holds the process's one mixer and decides which back end stands behind it. Both ways of opening
 * install a silent mixer first, so the previous one is gone before a device is tried, and every
 * replacement goes through UseMixer. The thread setting has to be made before a background open,
 * since that is where the opening mode is chosen. After that the frame loop drives playback
 * through Advance.
 */
#include "engine/audio/audio.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/detail/opening_mixer.h"
#include "engine/audio/detail/sdl_mixer.h"
#include "engine/audio/silent_mixer.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// A slice of rendering between two looks at the clock: well under a millisecond of work.
constexpr int64_t SYNTHESIS_SLICE = 4096;
bool threadsAvailable = true;

std::unique_ptr<AudioMixer>& Current() {
  static std::unique_ptr<AudioMixer> mixer = std::make_unique<SilentMixer>();
  return mixer;
}

}  // namespace

// Unset, empty and "0" leave the sound on; any other value mutes, even "false".
bool Audio::MutedByEnvironment() {
  const char* value = std::getenv("ESCAPE_MUTE");
  return value && value[0] && std::strcmp(value, "0") != 0;
}

AudioMixer& Audio::Open(bool mute) {
  AudioClip::SetEagerSynthesis(false);
  if (mute || MutedByEnvironment()) {
    UseMixer(std::make_unique<SilentMixer>());
    Log::Info("Audio: muted; sounds keep time without a device");
    return Mixer();
  }
  // Release the current device, if any, before opening it again.
  UseMixer(std::make_unique<SilentMixer>());
  std::string error;
  // Clips render ahead only once a device is open. On failure the silent mixer installed above
  // stays in place and eager synthesis stays off.
  if (auto sdl = SdlMixer::Open(error)) {
    UseMixer(std::move(sdl));
    AudioClip::SetEagerSynthesis(true);
    Log::Info("Audio: playing through SDL_mixer");
  } else {
    Log::Warn("Audio: " + error + "; continuing without sound");
  }
  return Mixer();
}

AudioMixer& Audio::OpenInBackground(bool mute) {
  if (mute || MutedByEnvironment()) return Open(true);
  AudioClip::SetEagerSynthesis(false);
  UseMixer(std::make_unique<SilentMixer>());
  UseMixer(std::make_unique<OpeningMixer>(
      [](std::string& error) -> std::unique_ptr<AudioMixer> { return SdlMixer::Open(error); },
      threadsAvailable ? OpeningMixer::When::OnItsOwnThread : OpeningMixer::When::WhenAsked));
  return Mixer();
}

void Audio::RequestDevice() {
  // The cast gives null for any other kind of mixer, which makes the call a no-op there.
  if (auto* opening = dynamic_cast<OpeningMixer*>(Current().get())) opening->OpenNow();
}

void Audio::SetThreadsAvailable(bool available) {
  threadsAvailable = available;
  AudioClip::SetSynthesisThreads(available);
}

void Audio::Close() {
  UseMixer(std::make_unique<SilentMixer>());
  AudioClip::SetEagerSynthesis(false);
}

AudioMixer& Audio::Mixer() { return *Current(); }

// Stops the old mixer's voices before it is destroyed. Null becomes a silent mixer, so Mixer() can
// dereference without a check.
void Audio::UseMixer(std::unique_ptr<AudioMixer> mixer) {
  if (Current()) Current()->StopAll();
  Current() = mixer ? std::move(mixer) : std::make_unique<SilentMixer>();
}

void Audio::Advance(double dt) {
  if (!threadsAvailable) {
    const double until = MonotonicSeconds() + SYNTHESIS_SECONDS_PER_FRAME;
    // The clock is read after each slice, so a frame tries at least one slice and may overrun the
    // limit by the last one.
    while (AudioClip::StepSynthesis(SYNTHESIS_SLICE) && MonotonicSeconds() < until) {}
  }
  Current()->Advance(dt);
}

}  // namespace engine
