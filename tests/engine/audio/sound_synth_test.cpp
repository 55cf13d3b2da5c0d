#include "engine/audio/sound_synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

SoundDescription ParseOk(const std::string& text) {
  SoundDescription d;
  std::string error;
  EXPECT_TRUE(SoundSynth::Parse(text, "sfx/test.json", d, error)) << error;
  return d;
}

int64_t Frames(double seconds) { return std::llround(seconds * AudioClip::FREQUENCY); }

TEST(SoundSynthTest, TheLengthIsWhatTheDescriptionSays) {
  const std::pair<const char*, double> cases[] = {
      // the end of the last note, not the longest note
      {R"({"notes": [{"duration": 0.1, "freq": "C5"}, {"at": 0.25, "duration": 0.05, "freq": 660}]})", 0.3},
      {R"({"length": 2, "notes": [{"duration": 0.1}]})", 2.0},
      // 8 beats at 96 bpm
      {R"({"bpm": 96, "beats": 8, "tracks": [{"sequence": "C4 E4 G4"}]})", 5.0},
      // three steps of half a beat, twice, at 120 bpm, starting on beat 1
      {R"({"tracks": [{"at": 1, "step": 0.5, "repeat": 2, "sequence": "C4 - E4+G4"}]})", 0.5 + 6 * 0.25},
      // a release is a fade inside the note
      {R"({"notes": [{"duration": 0.2, "release": 0.15, "attack": 0.01}]})", 0.2},
      {R"({"notes": [{"duration": 0.1}], "echo": {"delay": 0.05, "feedback": 0.5}})", 0.1},
  };
  for (const auto& [text, seconds] : cases) {
    SCOPED_TRACE(text);
    SoundDescription d = ParseOk(text);
    EXPECT_NEAR(d.length, seconds, 1e-9);
    auto clip = AudioClip::FromFrames("t", SoundSynth::Render(d));
    EXPECT_EQ(clip->samples(), Frames(seconds));
    EXPECT_NEAR(clip->length(), seconds, 0.5 / AudioClip::FREQUENCY);
  }
}

TEST(SoundSynthTest, TracksPlaceNotesAndChordsOnTheBeat) {
  SoundDescription d = ParseOk(R"({"bpm": 60, "tracks": [{"gate": 0.5, "transpose": 12,
      "sequence": "A4:2 | - C4+E4"}]})");
  ASSERT_EQ(d.notes.size(), 3u);
  EXPECT_DOUBLE_EQ(d.notes[0].at, 0);
  EXPECT_DOUBLE_EQ(d.notes[0].duration, 1.0);  // 2 beats, half of it sounding
  EXPECT_NEAR(d.notes[0].freq, 880, 1e-9);
  EXPECT_DOUBLE_EQ(d.notes[1].at, 3);
  EXPECT_DOUBLE_EQ(d.notes[2].at, 3);
  EXPECT_NEAR(d.notes[1].freq, 2 * SoundSynth::NoteFrequency("C4"), 1e-9);
  EXPECT_DOUBLE_EQ(d.length, 3.5);
}

TEST(SoundSynthTest, NoteNames) {
  EXPECT_DOUBLE_EQ(SoundSynth::NoteFrequency("A4"), 440);
  EXPECT_NEAR(SoundSynth::NoteFrequency("C4"), 261.6256, 1e-3);
  EXPECT_NEAR(SoundSynth::NoteFrequency("A#4"), 466.1638, 1e-3);
  EXPECT_DOUBLE_EQ(SoundSynth::NoteFrequency("Bb4"), SoundSynth::NoteFrequency("A#4"));
  EXPECT_DOUBLE_EQ(SoundSynth::NoteFrequency("a5"), 880);
  for (const char* bad : {"", "A", "H4", "A#", "A4x", "A10", "#4"}) EXPECT_EQ(SoundSynth::NoteFrequency(bad), 0) << bad;
}

TEST(SoundSynthTest, RendersTheSameBytesEveryTime) {
  const char* text = R"({"notes": [{"wave": "noise", "duration": 0.1, "lowpass": 3000, "lowpassTo": 300},
      {"wave": "square", "freq": 220, "to": 440, "duration": 0.1, "vibrato": [6, 0.3]}]})";
  EXPECT_EQ(SoundSynth::Render(ParseOk(text)), SoundSynth::Render(ParseOk(text)));
}

double Peak(const std::vector<int16_t>& pcm, int64_t from, int64_t to) {
  double peak = 0;
  for (int64_t i = from * 2; i < to * 2; ++i) peak = std::max(peak, std::fabs(static_cast<double>(pcm[i])));
  return peak;
}

TEST(SoundSynthTest, ALoopWrapsWhatSoundsPastItsEnd) {
  // One note that starts 0.1 s before the end of a 1 s loop and lasts 0.3 s.
  const char* looped = R"({"length": 1, "loop": true, "notes": [{"at": 0.9, "duration": 0.3, "freq": 440}]})";
  const char* cut = R"({"length": 1, "notes": [{"at": 0.9, "duration": 0.3, "freq": 440}]})";
  std::vector<int16_t> a = SoundSynth::Render(ParseOk(looped));
  std::vector<int16_t> b = SoundSynth::Render(ParseOk(cut));
  ASSERT_EQ(a.size(), b.size());
  EXPECT_GT(Peak(a, Frames(0.0), Frames(0.15)), 10000) << "the tail sounds at the start of the loop";
  EXPECT_EQ(Peak(b, Frames(0.0), Frames(0.8)), 0);
  EXPECT_EQ(Peak(a, Frames(0.25), Frames(0.85)), 0);
  // Seamless: from the last sample to the first is no bigger a step than any within the clip.
  int largestStep = 0;
  for (size_t i = 2; i < a.size(); i += 2) largestStep = std::max(largestStep, std::abs(a[i] - a[i - 2]));
  EXPECT_LE(std::abs(a[0] - a[a.size() - 2]), largestStep);
}

// Rendering in slices carries every running state (phase, filters, noise, the echo's laps, a note
// cut off by the end) across the cuts: any slicing gives Render's bytes, and the work counted
// before the first slice is exactly the work done.
TEST(SynthJobTest, SlicesGiveTheSameBytesAsOnePiece) {
  const char* descriptions[] = {
      R"({"notes": [{"wave": "noise", "duration": 0.05, "lowpass": 3000, "lowpassTo": 300},
          {"wave": "square", "freq": 220, "to": 440, "duration": 0.05, "vibrato": [6, 0.3], "highpass": 200}]})",
      // a loop whose note and echo wrap round the end
      R"({"length": 0.1, "loop": true, "echo": {"delay": 0.03, "feedback": 0.4},
          "notes": [{"at": 0.08, "duration": 0.05, "wave": "saw", "decay": 0.01}]})",
      // a note cut off by the end of a clip that does not loop, and an echo that does not lap
      R"({"length": 0.06, "echo": {"delay": 0.01, "feedback": 0.5, "mix": 0.5},
          "notes": [{"at": 0.05, "duration": 0.2, "wave": "triangle"}]})",
  };
  for (const char* text : descriptions) {
    SCOPED_TRACE(text);
    const SoundDescription d = ParseOk(text);
    const std::vector<int16_t> whole = SoundSynth::Render(d);
    for (int64_t budget : {1, 7, 1000}) {
      SynthJob job(d);
      const int64_t work = job.remaining();
      int64_t steps = 0;
      while (!job.Step(budget)) ++steps;
      EXPECT_EQ((steps + 1), (work + budget - 1) / budget) << "budget " << budget << ": every slice does a full budget";
      EXPECT_EQ(job.remaining(), 0);
      EXPECT_EQ(job.Take(), whole) << "budget " << budget;
    }
    SynthJob unfinished(d);
    unfinished.Step(5);
    EXPECT_EQ(unfinished.Take(), whole) << "Take completes what is left";
  }
}

TEST(SoundSynthTest, MistakesNameTheFileAndTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {"{", "not valid JSON"},
      {"[]", "expected a JSON object"},
      {R"({"notes": [{"duration": 0.1, "wave": "sawtooth"}]})", "notes[0].wave: unknown waveform \"sawtooth\""},
      {R"({"notes": [{"duration": 0.1, "frequency": 3}]})", "notes[0]: unknown field \"frequency\""},
      {R"({"notes": [{"freq": 440}]})", "notes[0]: missing \"duration\""},
      {R"({"notes": [{"duration": 0.1, "volume": -1}]})", "notes[0].volume: expected a number from 0 to 4"},
      {R"({"notes": [{"duration": 0.1, "freq": "Q4"}]})", "notes[0].freq: \"Q4\" is not a note name"},
      {R"({"tracks": [{"sequence": "C4 E4:x"}]})", "tracks[0].sequence: \"E4:x\""},
      {R"({"tracks": [{"sequence": "C4 X9"}]})", "tracks[0].sequence: \"X9\""},
      {R"({"tracks": [{"wave": "sine"}]})", "tracks[0]: missing \"sequence\""},
      {R"({"volume": 1})", "no notes and no length"},
      {R"({"length": 1000, "notes": []})", "length: expected a number from 0 to 300"},
      {R"({"length": 1, "loop": true, "notes": [{"at": 2, "duration": 0.1}]})", "starts after the end of the loop"},
  };
  for (const auto& [text, expected] : cases) {
    SoundDescription d;
    std::string error;
    EXPECT_FALSE(SoundSynth::Parse(text, "sfx/broken.json", d, error)) << text;
    EXPECT_NE(error.find("sfx/broken.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(expected), std::string::npos) << "expected \"" << expected << "\" in: " << error;
  }
}

}  // namespace
}  // namespace engine
