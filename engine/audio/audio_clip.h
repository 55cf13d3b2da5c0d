// AudioClip: a sound asset held as PCM in the mixer's format (16-bit, stereo, 44.1 kHz), so every
// back end plays it without conversion and its length is known exactly.
//
// Clips come from WAV files (any format SDL reads, converted at load) or from sound descriptions
// (content/sfx/*.json, synthesised at load; see sound_synth.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int FREQUENCY = 44100;
  static constexpr int CHANNELS = 2;

  // path is relative to the content root ("sfx/click.json", "sfx/door.wav"). Null with error set
  // (naming the file) when the file is missing or cannot be read. Clips are shared: loading the
  // same path again while the clip is alive returns the same object.
  static std::shared_ptr<AudioClip> LoadAsset(const std::string& path, std::string& error);
  // Interleaved stereo frames.
  static std::shared_ptr<AudioClip> FromFrames(std::string name, std::vector<int16_t> interleaved);
  static void ClearCache();

  const std::string& name() const { return name_; }
  // Seconds: frames / FREQUENCY.
  double length() const { return static_cast<double>(samples()) / FREQUENCY; }
  // Sample frames (one per channel pair).
  int64_t samples() const { return static_cast<int64_t>(pcm_.size() / CHANNELS); }
  int frequency() const { return FREQUENCY; }
  int channels() const { return CHANNELS; }
  const std::vector<int16_t>& pcm() const { return pcm_; }

 private:
  AudioClip(std::string name, std::vector<int16_t> pcm) : name_(std::move(name)), pcm_(std::move(pcm)) {}

  std::string name_;
  std::vector<int16_t> pcm_;
};

}  // namespace engine
