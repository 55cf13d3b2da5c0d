// Audio: the process's mixer. Silent until Open picks a back end: SDL_mixer when an audio device
// opens, silent when the game runs muted (--mute, or ESCAPE_MUTE=1 in the environment, which tests
// and headless runs use) or when no device is there.
#pragma once

#include <memory>

#include "engine/audio/audio_mixer.h"

namespace engine {

class Audio {
 public:
  static AudioMixer& Open(bool mute);
  // Open, but the device opens on a thread of its own while the game starts: until it is there,
  // sounds keep time silently, and those still playing then are handed to it.
  static AudioMixer& OpenInBackground(bool mute);
  // Stops everything and returns to the silent mixer.
  static void Close();
  static AudioMixer& Mixer();
  // Replaces the mixer (tests).
  static void UseMixer(std::unique_ptr<AudioMixer> mixer);
  // The frame loop calls this once per frame with the unscaled step: sounds are not slowed by
  // the time scale, as on every device.
  static void Advance(double dt);
  static bool MutedByEnvironment();
};

}  // namespace engine
