// SoundSynth: renders the small sound descriptions under content/sfx/ into PCM at load time, so
// the game has its effects and music without shipping recordings.
//
// A description is a JSON object:
//   {
//     "volume": 0.8,              master gain (default 1)
//     "length": 1.5,              seconds; default: the end of the last note
//     "bpm": 90,                  tempo of "tracks" and of "beats" (default 120)
//     "beats": 32,                the length in beats instead of "length"
//     "loop": true,               notes and echoes past the end wrap round to the start, so the
//                                 clip repeats without a seam (music)
//     "echo": {"delay": 0.3, "feedback": 0.3, "mix": 0.25},
//     "notes": [ NOTE... ],       notes placed in seconds
//     "tracks": [ TRACK... ]      notes written as a sequence in beats
//   }
// NOTE: {"at": 0, "duration": 0.12, "wave": "sine"|"square"|"triangle"|"saw"|"noise",
//        "freq": 880 or "A5", "to": 1320 or "E6" (slide, exponential; "slide": "linear" for a
//        straight one), "volume": 0.5, "attack": 0.005, "decay": 0.1, "sustain": 0..1 (default 0
//        when a decay is given, else 1), "release": 0.01 (a fade inside the duration),
//        "pan": -1..1, "duty": 0.5 (square), "vibrato": [rate Hz, depth semitones],
//        "lowpass": Hz, "lowpassTo": Hz, "highpass": Hz}
// TRACK: the same sound settings (wave, volume, envelope, pan, filters, vibrato) plus
//        "at" (beats), "step" (beats per step, default 1), "repeat" (times), "gate" (how long a
//        note sounds, in its own steps: below 1 it is detached, above 1 it rings over the next),
//        "transpose" (semitones) and "sequence": "C4 E4 G4:2 - C4+E4+G4:4" (a note or chord
//        lasting one step, or ":n" steps; "-" is a rest; "|" marks bars for the reader).
// A note's envelope lies within its duration, so the clip's length is exactly what the
// description says.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct SynthNote {
  double at = 0;        // seconds
  double duration = 0;  // seconds
  Waveform wave = Waveform::Sine;
  double freq = 440;
  double freqTo = 0;  // 0: no slide
  bool linearSlide = false;
  double volume = 1;
  double attack = 0.002;
  double decay = 0;
  double sustain = 1;
  double release = 0.005;
  double pan = 0;
  double duty = 0.5;
  double vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
  double lowpass = 0, lowpassTo = 0;         // Hz; 0: none
  double highpass = 0;                       // Hz; 0: none
};

struct SoundDescription {
  std::vector<SynthNote> notes;
  double length = 0;  // seconds
  double volume = 1;
  bool loop = false;
  double echoDelay = 0, echoFeedback = 0, echoMix = 0;
};

class SoundSynth {
 public:
  static constexpr double MAX_LENGTH = 300;  // seconds; guards memory against a typo

  // Parses a description; on failure error names the file and the field.
  static bool Parse(const std::string& text, const std::string& file, SoundDescription& out, std::string& error);
  // Interleaved stereo 16-bit frames at AudioClip::FREQUENCY, exactly round(length * FREQUENCY)
  // frames long.
  static std::vector<int16_t> Render(const SoundDescription& description);
  static int64_t FrameCount(const SoundDescription& description);
  // Frequency of a note name ("A4" = 440, "C#5", "Bb3"); 0 when it is not a note name.
  static double NoteFrequency(const std::string& name);
};

// A render done in slices: each Step does a bounded amount of work, so a thread that must go on
// drawing frames (a browser page has no other) renders a long piece of music over many frames. The
// bytes are exactly Render's, however the work is sliced.
class SynthJob {
 public:
  explicit SynthJob(SoundDescription description);
  ~SynthJob();
  SynthJob(const SynthJob&) = delete;
  SynthJob& operator=(const SynthJob&) = delete;

  // Does at most `budget` units of work (at least one); true once the samples are complete. A unit
  // is one frame through one stage: a note's frame, a frame of an echo lap, a frame converted.
  bool Step(int64_t budget);
  bool done() const;
  // Units of work left; the whole render costs this much before the first Step.
  int64_t remaining() const;
  // The samples, completing the render first if need be. Once only.
  std::vector<int16_t> Take();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
