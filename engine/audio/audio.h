// Audio: the process's mixer. Silent until Open picks a back end: SDL_mixer when an audio device
// opens, silent when the game runs muted (--mute, or ESCAPE_MUTE=1 in the environment, which tests
// and headless runs use) or when no device is there.
//
// A browser page has no threads and keeps audio shut until the player touches it: there the
// platform turns threads off, the device opens at RequestDevice (the first touch) and the clips'
// samples are rendered a slice at a time in Advance.
#pragma once

#include <memory>

#include "engine/audio/audio_mixer.h"

namespace engine {

class Audio {
 public:
  static AudioMixer& Open(bool mute);
  // Open, but the device opens on a thread of its own while the game starts: until it is there,
  // sounds keep time silently, and those still playing then are handed to it.
  // Without threads the device opens only at RequestDevice.
  static AudioMixer& OpenInBackground(bool mute);
  // Opens the device OpenInBackground left to be asked for, now, on this thread; its voices move to
  // it at the next Advance. Does nothing otherwise, or once it has been asked.
  static void RequestDevice();
  // Whether the audio may start threads (true unless the platform says otherwise).
  static void SetThreadsAvailable(bool available);
  // Without threads: the frame time Advance gives to rendering samples.
  static constexpr double SYNTHESIS_SECONDS_PER_FRAME = 0.006;
  // Stops everything and returns to the silent mixer.
  static void Close();
  static AudioMixer& Mixer();
  // Replaces the mixer (tests).
  static void UseMixer(std::unique_ptr<AudioMixer> mixer);
  // The frame loop calls this once per frame with the unscaled step: sounds are not slowed by
  // the time scale, as on every device. Without threads it first renders queued samples, for at
  // most SYNTHESIS_SECONDS_PER_FRAME, so that a clip played this frame starts this frame.
  static void Advance(double dt);
  static bool MutedByEnvironment();
};

}  // namespace engine
