/*
 * Loads clips from WAV files and JSON sound descriptions in a temporary content root and checks
 * their format, length and samples. WAV input comes out as 44100 Hz stereo, while a description
 * knows its length at once and is rendered when its samples are asked for, at load in eager mode,
 * or in slices through StepSynthesis. The content root, clip cache and synthesis switches are
 * shared by the whole process, so the fixture and the tests put them back after use.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/sound_synth.h"
#include "engine/data/assets.h"
#include "test_temp_dir.h"

namespace engine {
namespace {

// A minimal RIFF WAVE writer: 8-bit mono or 16-bit stereo PCM.
void WriteWav(const std::string& path, int rate, int channels, int bits, int frames) {
  // A frame is one sample for each channel: 1 byte for 8-bit mono, 4 for 16-bit stereo, so 4410
  // stereo frames make 17640 bytes.
  const int bytesPerFrame = channels * bits / 8;
  const uint32_t dataSize = static_cast<uint32_t>(frames * bytesPerFrame);
  std::ofstream out(path, std::ios::binary);
  // The bytes go out in the host's order; WAV is little-endian, so this writer needs a
  // little-endian host.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 8 + 16 for the format chunk and 8 for
  // the data chunk's header make 36, plus the samples.
  u32(36 + dataSize);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * bytesPerFrame));
  u16(static_cast<uint16_t>(bytesPerFrame));
  u16(static_cast<uint16_t>(bits));
  out.write("data", 4);
  u32(dataSize);
  // 8-bit WAV samples are unsigned with silence at 128, so these run from 128 to 177. Both callers
  // give an even `dataSize`; an odd one would need a padding byte.
  for (uint32_t i = 0; i < dataSize; ++i) out.put(static_cast<char>(bits == 8 ? 128 + (i % 50) : i % 7));
}

class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldRoot = Assets::ContentRoot();
    Assets::SetContentRoot(dir.path());
    std::filesystem::create_directories(dir / "sfx");
  }
  void TearDown() override {
    Assets::SetContentRoot(oldRoot);
    // Clips are looked up by path, so one cached here could otherwise answer for a file of the
    // same name in another test's folder.
    AudioClip::ClearCache();
  }
  testing::TempDir dir;
  std::string oldRoot;
};

TEST_F(AudioClipTest, WavFilesAreConvertedToTheMixerFormat) {
  // 5512 / 22050 is slightly under 0.25, which the tolerance on the length below allows for.
  WriteWav(dir / "sfx/mono8.wav", 22050, 1, 8, 5512);      // 0.25 s
  WriteWav(dir / "sfx/stereo16.wav", 44100, 2, 16, 4410);  // 0.1 s
  std::string error;
  auto mono = AudioClip::LoadAsset("sfx/mono8.wav", error);
  ASSERT_TRUE(mono) << error;
  EXPECT_EQ(mono->channels(), 2);
  EXPECT_EQ(mono->frequency(), 44100);
  EXPECT_NEAR(mono->length(), 0.25, 0.001);
  EXPECT_EQ(mono->name(), "sfx/mono8.wav");
  auto stereo = AudioClip::LoadAsset("sfx/stereo16.wav", error);
  ASSERT_TRUE(stereo) << error;
  // samples() counts frames, while pcm() holds two values for each, hence 8820.
  EXPECT_EQ(stereo->samples(), 4410);
  EXPECT_EQ(stereo->pcm().size(), 8820u);
}

TEST_F(AudioClipTest, DescriptionsKnowTheirLengthAndRenderOnlyWhenHeard) {
  std::ofstream(dir / "sfx/beep.json") << R"({"notes": [{"duration": 0.125, "freq": "A5"}]})";
  std::string error;
  auto clip = AudioClip::LoadAsset("sfx/beep.json", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->samples(), 5513);  // round(0.125 * 44100)
  // Must be checked before pcm() is called, because that call renders the clip.
  EXPECT_FALSE(clip->synthesised()) << "a silent run never needs the samples";
  EXPECT_EQ(clip->pcm().size(), 2u * 5513);
  EXPECT_TRUE(clip->synthesised());
  EXPECT_EQ(AudioClip::LoadAsset("sfx/beep.json", error), clip) << "a live clip is shared";

  // With a device, rendering starts on a worker at load; the samples are the same.
  std::vector<int16_t> lazy = clip->pcm();
  AudioClip::ClearCache();
  // Both the cache and this reference have to go, or the next load could return the clip already
  // rendered and the comparison would prove nothing.
  clip.reset();
  AudioClip::SetEagerSynthesis(true);
  auto eager = AudioClip::LoadAsset("sfx/beep.json", error);
  AudioClip::SetEagerSynthesis(false);
  ASSERT_TRUE(eager) << error;
  EXPECT_EQ(eager->pcm(), lazy);
}

// Without threads a clip's rendering is queued and done a slice at a time; the shortest waiting
// clip goes first, so an effect tapped while the music renders is not held up behind it.
TEST_F(AudioClipTest, WithoutThreadsRenderingIsQueuedAndSlicedShortestFirst) {
  std::string error;
  SoundDescription longOne, shortOne;
  ASSERT_TRUE(SoundSynth::Parse(R"({"length": 0.5, "notes": [{"duration": 0.5}]})", "long.json", longOne, error));
  ASSERT_TRUE(SoundSynth::Parse(R"({"notes": [{"duration": 0.01}]})", "short.json", shortOne, error));
  // Switched only after the parses, whose ASSERTs could leave the test early with threads still
  // off.
  AudioClip::SetSynthesisThreads(false);
  auto music = AudioClip::FromDescription("long", longOne);
  auto effect = AudioClip::FromDescription("short", shortOne);
  auto dropped = AudioClip::FromDescription("dropped", longOne);
  music->StartSynthesis();
  dropped->StartSynthesis();
  // This was the last reference; the queue does not keep a clip alive, so two of the three started
  // clips remain.
  dropped.reset();
  effect->StartSynthesis();
  music->StartSynthesis();  // twice is once
  AudioClip::SetSynthesisThreads(true);
  EXPECT_EQ(AudioClip::QueuedSyntheses(), 2) << "a clip that died leaves the queue";
  EXPECT_FALSE(music->ready());
  EXPECT_FALSE(effect->ready());

  // A fresh job's remaining work is the whole cost of the effect. One unit less must leave it
  // unfinished, and the next unit must complete it, although the music was queued first.
  const int64_t effectWork = SynthJob(shortOne).remaining();
  EXPECT_TRUE(AudioClip::StepSynthesis(effectWork - 1));
  EXPECT_FALSE(effect->ready());
  EXPECT_TRUE(AudioClip::StepSynthesis(1));
  EXPECT_TRUE(effect->ready()) << "the effect first, to the unit";
  EXPECT_FALSE(music->ready());
  EXPECT_EQ(effect->pcm(), SoundSynth::Render(shortOne));

  AudioClip::StepSynthesis(1000);
  EXPECT_FALSE(music->ready());
  // The music is partly rendered by now; equality with a render in one go shows that slicing does
  // not alter the samples.
  EXPECT_EQ(music->pcm(), SoundSynth::Render(longOne)) << "asking for the samples completes the render";
  EXPECT_TRUE(music->ready());
  EXPECT_FALSE(AudioClip::StepSynthesis(1000)) << "nothing left";
  EXPECT_EQ(AudioClip::QueuedSyntheses(), 0);
}

TEST_F(AudioClipTest, BadFilesAreErrorsNamingTheFile) {
  std::ofstream(dir / "sfx/garbage.wav") << "RIFF but not really a wave file";
  std::ofstream(dir / "sfx/broken.json") << R"({"notes": [{"duration": 0.1, "wave": "cello"}]})";
  std::ofstream(dir / "sfx/sound.ogg") << "x";
  const std::pair<const char*, const char*> cases[] = {
      {"sfx/missing.wav", "sfx/missing.wav"},
      {"sfx/garbage.wav", "sfx/garbage.wav: not a readable WAV file"},
      {"sfx/broken.json", "sfx/broken.json: notes[0].wave"},
      {"sfx/sound.ogg", "sfx/sound.ogg: unknown kind of file"},
      {"../outside.wav", "leaves the content root"},
  };
  for (const auto& [path, expected] : cases) {
    // Declared inside the loop so that a message from the previous case cannot satisfy this one.
    std::string error;
    EXPECT_FALSE(AudioClip::LoadAsset(path, error)) << path;
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine
