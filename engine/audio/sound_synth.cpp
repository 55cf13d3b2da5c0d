/*
 * Turns a JSON sound description into interleaved 16-bit stereo samples. Parse checks each field
 * and flattens notes and tracks into one list of SynthNote, with times in seconds. A SynthJob then
 * renders that list in stages: each NoteVoice adds itself to the left and right buffers, an Echo
 * per channel adds its delayed copy, and the result is scaled and converted to integers. Step does
 * this in budgeted slices that must run in that order, while Render runs a whole job in one go.
 */
#include "engine/audio/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "engine/data/json_reader.h"

namespace engine {
namespace {

using nlohmann::json;
constexpr double PI = 3.14159265358979323846;
constexpr double RATE = AudioClip::FREQUENCY;
constexpr double SECONDS_PER_FRAME = 1.0 / RATE;

// Parsing state: every failure names the file and the field.
struct Reader {
  const std::string& file;
  std::string& error;

  // Returns false so that callers can report and leave in one statement.
  bool Fail(const std::string& where, const std::string& what) {
    error = file + ": " + where + ": " + what;
    return false;
  }

  // Refuses unknown fields, so a misspelt name is reported instead of being silently ignored.
  bool OnlyKeys(const json& obj, const std::string& where, const std::set<std::string>& known) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      if (!known.count(it.key())) return Fail(where, "unknown field \"" + it.key() + "\"");
    }
    return true;
  }

  // Absent keys leave out unchanged.
  bool Number(const json& obj, const char* key, const std::string& where, double& out, double min, double max) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_number()) return Fail(where + "." + key, "expected a number, found " + JsonReader::Excerpt(*it));
    double v = it->get<double>();
    // Written as a negated range test so that a NaN would fail too.
    if (!(v >= min && v <= max)) {
      std::ostringstream range;
      range << "expected a number from " << min << " to " << max << ", found " << v;
      return Fail(where + "." + key, range.str());
    }
    out = v;
    return true;
  }

  // A frequency in Hz or a note name.
  bool Frequency(const json& obj, const char* key, const std::string& where, double& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (it->is_string()) {
      // NoteFrequency gives 0 for anything that is not a note, which no real note yields.
      double f = SoundSynth::NoteFrequency(it->get<std::string>());
      if (f <= 0)
        return Fail(where + "." + key,
                    "\"" + it->get<std::string>() + "\" is not a note name (like \"A4\", \"C#5\", \"Bb3\")");
      out = f;
      return true;
    }
    return Number(obj, key, where, out, 1, 20000);
  }
};

// Keys that ParseSound understands; ParseNote and ParseTrack each add their own before checking.
const std::set<std::string> SOUND_KEYS = {"wave", "volume",  "attack",  "decay",     "sustain",  "release", "pan",
                                          "duty", "vibrato", "lowpass", "lowpassTo", "highpass", "slide"};

bool ParseWave(Reader& r, const json& obj, const std::string& where, Waveform& out) {
  auto it = obj.find("wave");
  if (it == obj.end()) return true;
  static const std::pair<const char*, Waveform> NAMES[] = {{"sine", Waveform::Sine},
                                                           {"square", Waveform::Square},
                                                           {"triangle", Waveform::Triangle},
                                                           {"saw", Waveform::Saw},
                                                           {"noise", Waveform::Noise}};
  if (it->is_string()) {
    for (const auto& [name, wave] : NAMES) {
      if (it->get<std::string>() == name) {
        out = wave;
        return true;
      }
    }
  }
  // Reached by an unknown name and by a value that is not a string.
  return r.Fail(where + ".wave",
                "unknown waveform " + JsonReader::Excerpt(*it) + " (expected sine, square, triangle, saw or noise)");
}

// The settings shared by notes and tracks.
bool ParseSound(Reader& r, const json& obj, const std::string& where, SynthNote& n) {
  if (!ParseWave(r, obj, where, n.wave)) return false;
  if (!r.Number(obj, "volume", where, n.volume, 0, 4)) return false;
  if (!r.Number(obj, "attack", where, n.attack, 0, 60)) return false;
  if (!r.Number(obj, "decay", where, n.decay, 0, 60)) return false;
  // The default depends on decay, so this must come after decay is read and before sustain is: a
  // sound with a decay fades to silence unless told otherwise, and one without holds its full
  // level.
  n.sustain = n.decay > 0 ? 0 : 1;
  if (!r.Number(obj, "sustain", where, n.sustain, 0, 1)) return false;
  if (!r.Number(obj, "release", where, n.release, 0, 60)) return false;
  if (!r.Number(obj, "pan", where, n.pan, -1, 1)) return false;
  if (!r.Number(obj, "duty", where, n.duty, 0.01, 0.99)) return false;
  if (!r.Number(obj, "lowpass", where, n.lowpass, 1, 20000)) return false;
  // Without a lowpassTo the target equals the start, which NoteVoice takes as no sweep.
  n.lowpassTo = n.lowpass;
  if (!r.Number(obj, "lowpassTo", where, n.lowpassTo, 1, 20000)) return false;
  if (!r.Number(obj, "highpass", where, n.highpass, 1, 20000)) return false;
  if (auto it = obj.find("vibrato"); it != obj.end()) {
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
      return r.Fail(where + ".vibrato", "expected [rate in Hz, depth in semitones], found " + JsonReader::Excerpt(*it));
    }
    n.vibratoRate = (*it)[0].get<double>();
    n.vibratoDepth = (*it)[1].get<double>();
  }
  if (auto it = obj.find("slide"); it != obj.end()) {
    if (*it == "linear") n.linearSlide = true;
    else if (*it != "exponential")
      return r.Fail(where + ".slide", "expected \"linear\" or \"exponential\", found " + JsonReader::Excerpt(*it));
  }
  return true;
}

bool ParseNote(Reader& r, const json& obj, const std::string& where, SynthNote& n) {
  if (!obj.is_object()) return r.Fail(where, "expected an object");
  std::set<std::string> known = SOUND_KEYS;
  known.insert({"at", "duration", "freq", "to"});
  if (!r.OnlyKeys(obj, where, known)) return false;
  if (!obj.contains("duration")) return r.Fail(where, "missing \"duration\"");
  if (!ParseSound(r, obj, where, n)) return false;
  if (!r.Number(obj, "at", where, n.at, 0, SoundSynth::MAX_LENGTH)) return false;
  if (!r.Number(obj, "duration", where, n.duration, 0.0001, SoundSynth::MAX_LENGTH)) return false;
  if (!r.Frequency(obj, "freq", where, n.freq)) return false;
  // If "to" is absent, freqTo keeps its default; NoteVoice slides only when it is above 0 and
  // differs from freq.
  return r.Frequency(obj, "to", where, n.freqTo);
}

// Expands a track's sequence into separate notes appended to out. The settings go into base, which
// is copied for each note. At 120 bpm a beat is 0.5 s, so with a step of 0.5 the token "C4:2"
// takes 2 * 0.5 * 0.5 = 0.5 s.
bool ParseTrack(Reader& r, const json& obj, const std::string& where, double bpm, std::vector<SynthNote>& out) {
  if (!obj.is_object()) return r.Fail(where, "expected an object");
  std::set<std::string> known = SOUND_KEYS;
  known.insert({"at", "repeat", "gate", "transpose", "sequence", "step"});
  if (!r.OnlyKeys(obj, where, known)) return false;
  SynthNote base;
  if (!ParseSound(r, obj, where, base)) return false;
  double at = 0, repeat = 1, gate = 1, transpose = 0, step = 1;
  if (!r.Number(obj, "at", where, at, 0, 100000)) return false;
  if (!r.Number(obj, "repeat", where, repeat, 1, 1000)) return false;
  if (!r.Number(obj, "gate", where, gate, 0.01, 16)) return false;
  if (!r.Number(obj, "transpose", where, transpose, -48, 48)) return false;
  if (!r.Number(obj, "step", where, step, 0.001, 1000)) return false;
  auto seq = obj.find("sequence");
  if (seq == obj.end() || !seq->is_string()) return r.Fail(where, "missing \"sequence\" (a string of notes)");
  const double secondsPerBeat = 60.0 / bpm;
  // Semitones as a frequency ratio: 12 doubles the pitch, -12 halves it.
  const double shift = std::pow(2.0, transpose / 12.0);
  double cursor = at * secondsPerBeat;
  // The cursor is not reset between repeats, so each follows on from the last. A fractional count
  // is cut down: 2.5 plays twice.
  for (int rep = 0; rep < static_cast<int>(repeat); ++rep) {
    std::istringstream tokens(seq->get<std::string>());
    std::string token;
    while (tokens >> token) {
      if (token == "|") continue;  // bar lines, for the reader's eye
      double steps = 1;
      std::string notes = token;
      if (size_t colon = token.find(':'); colon != std::string::npos) {
        notes = token.substr(0, colon);
        char* end = nullptr;
        steps = std::strtod(token.c_str() + colon + 1, &end);
        // The first test catches trailing text such as "C4:2x"; the second catches "C4:", where
        // strtod finds no number and returns 0.
        if (*end != '\0' || !(steps > 0)) {
          return r.Fail(where + ".sequence", "\"" + token + "\": expected NOTE:steps with a positive number of steps");
        }
      }
      double duration = steps * step * secondsPerBeat;
      // A "-" is a rest: no note is added, but the cursor still moves on.
      if (notes != "-") {
        size_t start = 0;
        // Splits a chord such as "C4+E4+G4" into three notes at the same cursor. The <= lets "C4+"
        // reach one more round with an empty name, which is then rejected.
        while (start <= notes.size()) {
          size_t plus = notes.find('+', start);
          std::string name = notes.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
          double f = SoundSynth::NoteFrequency(name);
          if (f <= 0) return r.Fail(where + ".sequence", "\"" + name + "\" in \"" + token + "\" is not a note name");
          SynthNote n = base;
          n.at = cursor;
          // Gate changes how long the note sounds, not when the next one starts: 0.5 leaves a gap
          // of half the step, and above 1 notes overlap.
          n.duration = duration * gate;
          n.freq = f * shift;
          out.push_back(n);
          if (plus == std::string::npos) break;
          start = plus + 1;
        }
      }
      cursor += duration;
    }
  }
  return true;
}

// sin(2 pi phase) for phase in [0, 1), from a table with linear interpolation (error below 1e-6,
// far under the 16-bit output's step): the music renders several times faster than with std::sin.
double SineOfPhase(double phase) {
  constexpr int SIZE = 4096;
  static const std::vector<double> table = [] {
    // One entry more than SIZE, so that i + 1 is still valid for a phase just under 1.
    std::vector<double> t(SIZE + 1);
    for (int i = 0; i <= SIZE; ++i) t[i] = std::sin(2 * PI * i / SIZE);
    return t;
  }();
  double x = phase * SIZE;
  int i = static_cast<int>(x);
  double frac = x - i;
  return table[i] + (table[i + 1] - table[i]) * frac;
}

// Gives one sample of the wave for a phase in [0, 1). The triangle runs from -1 at phase 0 up to 1
// at 0.5 and back. Noise ignores the phase and advances the caller's seed instead.
double Oscillator(Waveform wave, double phase, double duty, uint32_t& seed) {
  switch (wave) {
    case Waveform::Sine: return SineOfPhase(phase);
    case Waveform::Square: return phase < duty ? 1.0 : -1.0;
    case Waveform::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Waveform::Saw: return 2 * phase - 1;
    case Waveform::Noise:
      seed = seed * 1664525u + 1013904223u;  // fixed generator: renders are identical run to run
      // The upper 24 bits divided by 2^23 lie in [0, 2), so the result lies in [-1, 1).
      return static_cast<double>(seed >> 8) / static_cast<double>(1u << 23) - 1.0;
  }
  return 0;
}

double Envelope(const SynthNote& n, double t) {
  double a;
  if (n.attack > 0 && t < n.attack) {
    a = t / n.attack;
  } else if (n.decay > 0 && t < n.attack + n.decay) {
    double x = 1 - (t - n.attack) / n.decay;
    a = n.sustain + (1 - n.sustain) * x * x;
  } else {
    a = n.sustain;
  }
  double fromEnd = n.duration - t;
  // The release is the last part of the duration, not time added after it, and it scales whatever
  // level the attack or decay has reached.
  if (n.release > 0 && fromEnd < n.release) a *= std::max(0.0, fromEnd / n.release);
  return a;
}

// One-pole low-pass coefficient for a cutoff in Hz.
double LowpassAlpha(double cutoff) { return 1 - std::exp(-2 * PI * cutoff / RATE); }

// Where a slice of `budget` frames from `at` ends, at most at `end` (budgets may be "all of it").
int64_t SliceEnd(int64_t at, int64_t end, int64_t budget) { return budget >= end - at ? end : at + budget; }

// One note's oscillator, envelope and filters. It renders in slices that carry the running state
// (phase, filters, noise seed) from one to the next, so a note rendered a slice at a time is the
// same bytes as one rendered in a piece.
class NoteVoice {
 public:
  // Turns the note's seconds into frames and works out what stays constant across it. Only a
  // reference to the note is kept, so the note must outlive the voice and stay where it is.
  NoteVoice(const SynthNote& n, uint32_t seed, bool loop, int64_t total) : n_(n), seed_(seed), total_(total) {
    start_ = std::llround(n.at * RATE);
    const int64_t count = std::llround(n.duration * RATE);
    // A note that decays to silence is silent for the rest of its duration; skip that part.
    audible_ = total > 0 ? count : 0;
    perFrame_ = count > 0 ? 1.0 / static_cast<double>(count) : 0;
    if (n.sustain == 0 && n.decay > 0)
      audible_ = std::min<int64_t>(audible_, std::llround((n.attack + n.decay) * RATE) + 1);
    // Without a loop, what would sound past the end is cut off.
    if (!loop) audible_ = std::clamp<int64_t>(total - start_, 0, audible_);
    // Equal-power panning, scaled so the centre has gain 1 on both sides; fully left gives about
    // 1.41 on the left and 0 on the right.
    gainL_ = std::cos((n.pan + 1) * PI / 4) * std::sqrt(2.0) * n.volume;
    gainR_ = std::sin((n.pan + 1) * PI / 4) * std::sqrt(2.0) * n.volume;
    f1_ = n.freqTo > 0 ? n.freqTo : n.freq;
    slides_ = f1_ != n.freq;
    sweeps_ = n.lowpass > 0 && n.lowpassTo != n.lowpass;
    lowAlpha_ = n.lowpass > 0 ? LowpassAlpha(n.lowpass) : 0;
    const double highRc = n.highpass > 0 ? 1 / (2 * PI * n.highpass) : 0;
    highAlpha_ = highRc / (highRc + 1 / RATE);
  }

  // Frames still to render.
  int64_t remaining() const { return audible_ - i_; }

  // Renders at most `budget` frames; returns the frames of work done.
  int64_t Render(int64_t budget, std::vector<double>& left, std::vector<double>& right) {
    const SynthNote& n = n_;
    // Takes the smaller of the budget and what is left without adding a huge budget to i_, which
    // could overflow.
    const int64_t end = SliceEnd(i_, audible_, budget);
    const int64_t from = i_;
    for (; i_ < end; ++i_) {
      int64_t index = start_ + i_;
      if (index >= total_) index %= total_;  // only a loop gets here
      const double t = static_cast<double>(i_) * SECONDS_PER_FRAME;
      const double x = static_cast<double>(i_) * perFrame_;
      double f = n.freq;
      // x runs from 0 towards 1 over the full duration, even if the audible part is shorter.
      // Halfway from 200 to 800 Hz, a linear slide is at 500 and an exponential one at 400.
      if (slides_) f = n.linearSlide ? n.freq + (f1_ - n.freq) * x : n.freq * std::pow(f1_ / n.freq, x);
      if (n.vibratoRate > 0) {
        // Only the fractional part is passed on, as SineOfPhase indexes its table with a phase in
        // [0, 1).
        double wobble = n.vibratoRate * t;
        f *= std::exp2(n.vibratoDepth / 12 * SineOfPhase(wobble - std::floor(wobble)));
      }
      // The phase is accumulated rather than computed from t, so a slide or vibrato bends the
      // pitch without jumps in the wave.
      phase_ += f / RATE;
      phase_ -= std::floor(phase_);
      double s = Oscillator(n.wave, phase_, n.duty, seed_);
      if (n.lowpass > 0) {
        // The coefficient costs an exp and a pow, so it is worked out per frame only when the
        // cutoff moves.
        if (sweeps_) lowAlpha_ = LowpassAlpha(n.lowpass * std::pow(n.lowpassTo / n.lowpass, x));
        low_ += lowAlpha_ * (s - low_);
        s = low_;
      }
      if (n.highpass > 0) {
        highOut_ = highAlpha_ * (highOut_ + s - highPrev_);
        highPrev_ = s;
        s = highOut_;
      }
      s *= Envelope(n, t);
      // Added, not assigned: all voices share these buffers, and a looped note may pass over its
      // own start.
      left[index] += s * gainL_;
      right[index] += s * gainR_;
    }
    return end - from;
  }

 private:
  const SynthNote& n_;
  uint32_t seed_;
  int64_t total_;
  int64_t start_ = 0, audible_ = 0, i_ = 0;
  double perFrame_ = 0, gainL_ = 0, gainR_ = 0, f1_ = 0;
  bool slides_ = false, sweeps_ = false;
  double lowAlpha_ = 0, highAlpha_ = 0;
  double phase_ = 0, low_ = 0, highOut_ = 0, highPrev_ = 0;
};

// A feedback delay over one channel, in slices. On a loop the delay line runs round the clip
// several times, so the echoes of the last bars sound over the first ones and the loop point has
// no seam.
class Echo {
 public:
  // `channel` may still be empty: it is read only from the first Render on.
  Echo(const SoundDescription& d, std::vector<double>& channel) : d_(d), channel_(channel) {
    delay_ = std::llround(d.echoDelay * RATE);
    total_ = SoundSynth::FrameCount(d);
    // laps_ stays 0 when there is nothing to do, and remaining and Render both then report no
    // work.
    if (d.echoMix <= 0 || delay_ <= 0 || delay_ >= total_) return;
    laps_ = 1;
    if (d.loop) {
      // Counts the laps until the feedback has fallen to a thousandth: 0.3 needs 6. The clamp then
      // keeps it within 2 to 8, so 0.5, which would need 10, gets 8. A sound that does not loop
      // needs just one lap.
      laps_ = d.echoFeedback > 0 ? static_cast<int>(std::ceil(std::log(0.001) / std::log(d.echoFeedback))) : 1;
      laps_ = std::clamp(laps_, 2, 8);
    }
  }

  // The laps of the delay line, then one pass that mixes it in.
  int64_t remaining() const { return laps_ == 0 ? 0 : (laps_ - lap_) * total_ - i_ + (total_ - mixed_); }

  int64_t Render(int64_t budget) {
    if (laps_ == 0) return 0;
    // Allocated at the first Render, so a job that has not been stepped holds no delay line.
    if (wet_.empty()) wet_.assign(static_cast<size_t>(total_), 0.0);
    int64_t done = 0;
    while (done < budget && lap_ < laps_) {
      const int64_t end = SliceEnd(i_, total_, budget - done);
      for (int64_t i = i_; i < end; ++i) {
        int64_t from = i - delay_;
        if (from < 0) {
          // Without a loop nothing precedes the first delay_ frames, so their echo stays 0.
          if (!d_.loop) continue;
          from += total_;
        }
        // wet_ feeds back into itself, which makes the repeats. After the wrap, from points at the
        // end of the previous lap; on the first lap that part is still 0.
        wet_[i] = channel_[from] + d_.echoFeedback * wet_[from];
      }
      done += end - i_;
      i_ = end;
      if (i_ == total_) {
        ++lap_;
        i_ = 0;
      }
    }
    // Mixing waits until all laps are done, because they read channel_ as the dry signal; mixing
    // earlier would feed the echo into itself twice.
    if (done < budget && lap_ == laps_ && mixed_ < total_) {
      const int64_t end = SliceEnd(mixed_, total_, budget - done);
      for (int64_t i = mixed_; i < end; ++i) channel_[i] += d_.echoMix * wet_[i];
      done += end - mixed_;
      mixed_ = end;
    }
    return done;
  }

 private:
  const SoundDescription& d_;
  std::vector<double>& channel_;
  std::vector<double> wet_;
  int64_t total_ = 0, delay_ = 0, i_ = 0, mixed_ = 0;
  int laps_ = 0, lap_ = 0;
};

int16_t ToSample(double v) {
  // Soft knee above 0.8 instead of hard clipping: chords that sum loud stay round.
  double a = std::fabs(v);
  // The curve joins at 0.8 and levels off at 1, so the scaled value cannot overflow 16 bits: 1.0
  // becomes about 0.95.
  if (a > 0.8) a = 0.8 + 0.2 * std::tanh((a - 0.8) / 0.2);
  return static_cast<int16_t>(std::lround(std::copysign(a, v) * 32767));
}

}  // namespace

// Converts a letter, an optional # or b and an octave from -1 to 9 into Hz, or returns 0 if the
// name does not fit. "A4" is 12 * 5 + 9 = 69, which gives 440; "Bb3" is 48 + 11 - 1 = 58, about
// 233.
double SoundSynth::NoteFrequency(const std::string& name) {
  if (name.size() < 2) return 0;
  static const int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return 0;
  int semitone = SEMITONES[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  if (i >= name.size()) return 0;
  char* end = nullptr;
  long octave = std::strtol(name.c_str() + i, &end, 10);
  // Refuses text after the octave as well as a missing number, where strtol leaves end at its
  // starting point.
  if (*end != '\0' || end == name.c_str() + i || octave < -1 || octave > 9) return 0;
  int midi = static_cast<int>(12 * (octave + 1)) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Stops at the first error, with its text in error. The result is built in d and moved to out only
// on success, so a failed parse leaves out untouched.
bool SoundSynth::Parse(const std::string& text, const std::string& file, SoundDescription& out, std::string& error) {
  Reader r{file, error};
  json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return r.Fail("(document)", "not valid JSON");
  if (!doc.is_object()) return r.Fail("(document)", "expected a JSON object");
  if (!r.OnlyKeys(doc, "(document)", {"volume", "length", "bpm", "beats", "loop", "echo", "notes", "tracks"}))
    return false;
  SoundDescription d;
  double bpm = 120, beats = 0;
  if (!r.Number(doc, "volume", "volume", d.volume, 0, 4)) return false;
  if (!r.Number(doc, "bpm", "bpm", bpm, 1, 1000)) return false;
  if (!r.Number(doc, "length", "length", d.length, 0, MAX_LENGTH)) return false;
  // The upper limit is MAX_LENGTH expressed in beats, so bpm has to be read first.
  if (!r.Number(doc, "beats", "beats", beats, 0, MAX_LENGTH * bpm / 60)) return false;
  // Beats take precedence over length: 16 beats at 120 bpm make 8 s.
  if (beats > 0) d.length = beats * 60 / bpm;
  if (auto it = doc.find("loop"); it != doc.end()) {
    if (!it->is_boolean()) return r.Fail("loop", "expected true or false, found " + JsonReader::Excerpt(*it));
    d.loop = it->get<bool>();
  }
  if (auto it = doc.find("echo"); it != doc.end()) {
    if (!it->is_object()) return r.Fail("echo", "expected {\"delay\", \"feedback\", \"mix\"}");
    if (!r.OnlyKeys(*it, "echo", {"delay", "feedback", "mix"})) return false;
    if (!r.Number(*it, "delay", "echo", d.echoDelay, 0.001, 10)) return false;
    if (!r.Number(*it, "feedback", "echo", d.echoFeedback, 0, 0.95)) return false;
    // Set only when an echo object is present, so one without a "mix" can still be heard.
    d.echoMix = 0.3;
    if (!r.Number(*it, "mix", "echo", d.echoMix, 0, 1)) return false;
  }
  if (auto it = doc.find("notes"); it != doc.end()) {
    if (!it->is_array()) return r.Fail("notes", "expected an array of notes");
    for (size_t i = 0; i < it->size(); ++i) {
      SynthNote n;
      if (!ParseNote(r, (*it)[i], "notes[" + std::to_string(i) + "]", n)) return false;
      d.notes.push_back(n);
    }
  }
  if (auto it = doc.find("tracks"); it != doc.end()) {
    if (!it->is_array()) return r.Fail("tracks", "expected an array of tracks");
    for (size_t i = 0; i < it->size(); ++i) {
      // Tracks end up in the same list as the single notes, so rendering knows nothing of tracks.
      if (!ParseTrack(r, (*it)[i], "tracks[" + std::to_string(i) + "]", bpm, d.notes)) return false;
    }
  }
  if (d.notes.empty() && d.length <= 0) return r.Fail("(document)", "no notes and no length: the sound would be empty");
  if (d.length <= 0) {
    // With no length given, the sound lasts until its latest note ends.
    for (const SynthNote& n : d.notes) d.length = std::max(d.length, n.at + n.duration);
  }
  // An explicit length was already checked above; this catches one derived from the notes.
  if (d.length > MAX_LENGTH) return r.Fail("length", "the sound would last longer than the limit of 300 s");
  if (d.loop) {
    for (size_t i = 0; i < d.notes.size(); ++i) {
      // Render wraps frames past the end, so such a note would sound at some earlier point of the
      // loop. The reported index counts the combined list, tracks included.
      if (d.notes[i].at >= d.length)
        return r.Fail("notes", "a note starts after the end of the loop (note " + std::to_string(i) + ")");
    }
  }
  out = std::move(d);
  return true;
}

// State and Echo both take their size from here, so their buffers agree to the frame.
int64_t SoundSynth::FrameCount(const SoundDescription& d) { return std::llround(d.length * RATE); }

std::vector<int16_t> SoundSynth::Render(const SoundDescription& d) {
  SynthJob job(d);
  job.Step(std::numeric_limits<int64_t>::max());
  return job.Take();
}

// Everything a job carries between steps. The voices refer to the notes in d, and the echoes to d,
// left and right. Those members are therefore declared before the ones that use them, and the
// whole State stays at one address on the heap.
struct SynthJob::State {
  explicit State(SoundDescription description)
      : d(std::move(description)), frames(SoundSynth::FrameCount(d)), echoLeft(d, left), echoRight(d, right) {
    voices.reserve(d.notes.size());
    // The seed depends on the note's index, so noise notes differ from each other but repeat from
    // one render to the next.
    for (size_t i = 0; i < d.notes.size(); ++i)
      voices.emplace_back(d.notes[i], 0x9e3779b9u * static_cast<uint32_t>(i + 1), d.loop, frames);
    for (const NoteVoice& v : voices) remaining += v.remaining();
    // The sum counts one unit per frame of each stage, the final conversion included, which is how
    // Step counts what it has done.
    remaining += echoLeft.remaining() + echoRight.remaining() + frames;
  }

  const SoundDescription d;
  const int64_t frames;
  // Made at the first Step: a minute of music is 40 MB, which a queued job does not hold yet.
  std::vector<double> left, right;
  std::vector<NoteVoice> voices;  // they hold d's notes, which never move
  Echo echoLeft, echoRight;
  size_t note = 0;
  int64_t converted = 0;
  int64_t remaining = 0;
  std::vector<int16_t> pcm;
};

SynthJob::SynthJob(SoundDescription description) : state_(std::make_unique<State>(std::move(description))) {}

SynthJob::~SynthJob() = default;

// Does up to budget frames of work and returns whether the job is finished. A stage returns with
// budget left over only once it is complete, so the tests on done below keep the next stage from
// starting early.
bool SynthJob::Step(int64_t budget) {
  State& s = *state_;
  // At least one frame per call, so a caller looping until done always gets there.
  budget = std::max<int64_t>(budget, 1);
  if (s.left.empty() && s.frames > 0) {
    s.left.assign(static_cast<size_t>(s.frames), 0.0);
    s.right.assign(static_cast<size_t>(s.frames), 0.0);
  }
  int64_t done = 0;
  while (done < budget && s.note < s.voices.size()) {
    done += s.voices[s.note].Render(budget - done, s.left, s.right);
    // A voice with no audible frames adds nothing to done and is passed over here.
    if (s.voices[s.note].remaining() == 0) ++s.note;
  }
  if (done < budget) done += s.echoLeft.Render(budget - done);
  if (done < budget) done += s.echoRight.Render(budget - done);
  if (done < budget && s.converted < s.frames) {
    // Two samples per frame, left then right.
    if (s.pcm.empty()) s.pcm.resize(static_cast<size_t>(s.frames) * 2);
    const int64_t end = SliceEnd(s.converted, s.frames, budget - done);
    for (int64_t i = s.converted; i < end; ++i) {
      s.pcm[2 * i] = ToSample(s.left[i] * s.d.volume);
      s.pcm[2 * i + 1] = ToSample(s.right[i] * s.d.volume);
    }
    done += end - s.converted;
    s.converted = end;
  }
  s.remaining -= done;
  return this->done();
}

bool SynthJob::done() const { return state_->remaining <= 0; }

int64_t SynthJob::remaining() const { return std::max<int64_t>(state_->remaining, 0); }

// Finishes whatever work is left, then moves the samples out; the job has none to give a second
// time.
std::vector<int16_t> SynthJob::Take() {
  while (!done()) Step(std::numeric_limits<int64_t>::max());
  return std::move(state_->pcm);
}

}  // namespace engine
