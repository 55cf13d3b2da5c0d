// AudioClip: a sound asset held as PCM in the mixer's format (16-bit, stereo, 44.1 kHz), so every
// back end plays it without conversion and its length is known exactly.
//
// Clips come from WAV files (any format SDL reads, converted at load) or from sound descriptions
// (content/sfx/*.json; see sound_synth.h). A description's length is known without rendering it, so
// its PCM is synthesised when first needed: a muted or headless run, which only keeps time, never
// pays for rendering the music. With a real device, Audio turns on eager synthesis: each clip
// starts rendering on a worker thread as it loads, so the music is ready by its first note without
// holding up the scene load. Where there are no threads (a browser page), rendering is queued
// instead and done in slices by StepSynthesis, a little each frame: a stall of a second or more for
// the music's first play would freeze the page.
#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/sound_synth.h"

namespace engine {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
 public:
  static constexpr int FREQUENCY = 44100;
  static constexpr int CHANNELS = 2;

  // path is relative to the content root ("sfx/click.json", "sfx/door.wav"). Null with error set
  // (naming the file) when the file is missing or cannot be read. Clips are shared: loading the
  // same path again while the clip is alive returns the same object.
  static std::shared_ptr<AudioClip> LoadAsset(const std::string& path, std::string& error);
  // Interleaved stereo frames.
  static std::shared_ptr<AudioClip> FromFrames(std::string name, std::vector<int16_t> interleaved);
  static std::shared_ptr<AudioClip> FromDescription(std::string name, const SoundDescription& description);
  static void ClearCache();
  static void SetEagerSynthesis(bool eager);
  // Whether StartSynthesis may start a worker thread (the default); without, it queues the clip
  // for StepSynthesis.
  static void SetSynthesisThreads(bool available);
  // Renders queued clips, the one with the least work left first (an effect before the music), for
  // at most `budget` units of work (see SynthJob). True while work is left.
  static bool StepSynthesis(int64_t budget);
  // Clips queued and not yet rendered.
  static int QueuedSyntheses();

  ~AudioClip();

  const std::string& name() const { return name_; }
  // Seconds: frames / FREQUENCY.
  double length() const { return static_cast<double>(samples()) / FREQUENCY; }
  // Sample frames (one per channel pair).
  int64_t samples() const { return frames_; }
  int frequency() const { return FREQUENCY; }
  int channels() const { return CHANNELS; }
  // Interleaved stereo PCM, samples() frames; synthesised on first use (or waited for, when a
  // worker is rendering it). Thread-safe.
  const std::vector<int16_t>& pcm() const;
  // Starts rendering on a worker thread (or queues it), if the samples are not there yet.
  void StartSynthesis() const;
  // Whether pcm() would return without rendering or waiting.
  bool ready() const;
  // Whether pcm() has been produced.
  bool synthesised() const;

 private:
  AudioClip(std::string name, int64_t frames) : name_(std::move(name)), frames_(frames) {}

  std::string name_;
  int64_t frames_ = 0;
  mutable std::mutex renderMutex_;
  mutable std::vector<int16_t> pcm_;
  mutable std::unique_ptr<SoundDescription> pending_;    // until rendered
  mutable std::future<std::vector<int16_t>> rendering_;  // eager synthesis in progress
  mutable std::unique_ptr<SynthJob> job_;                // queued for StepSynthesis
  mutable std::atomic<bool> ready_{false};
};

}  // namespace engine
