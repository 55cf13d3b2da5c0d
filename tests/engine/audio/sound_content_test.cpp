// The game's own sounds: every effect the scenes name exists, reads without error and is neither
// silent nor clipped; the music loops.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_synth.h"
#include "engine/data/assets.h"
#include "engine/platform/storage.h"

namespace engine {
namespace {

// A function that returns a value can only use EXPECT here, since ASSERT leaves with a bare
// return. After a failed step the later ones still run, and the caller gets d as far as it was
// filled.
SoundDescription Read(const std::string& name) {
  std::string text, error, path;
  SoundDescription d;
  EXPECT_TRUE(Assets::Resolve("sfx/" + name + ".json", path, error)) << error;
  EXPECT_TRUE(Storage::ReadPath(path, text)) << path;
  EXPECT_TRUE(SoundSynth::Parse(text, path, d, error)) << error;
  return d;
}

TEST(SoundContentTest, EveryEffectIsAudibleAndUnclipped) {
  for (const char* name :
       {"click", "correct", "getItem", "room", "setItem", "useItem", "cloud", "selectItem", "sideMenu", "pattern",
        "pattern_incorrect", "door_open", "door_close", "wrong", "page", "shutter", "start", "clear"}) {
    SCOPED_TRACE(name);
    SoundDescription d = Read(name);
    EXPECT_GT(d.length, 0.02);
    EXPECT_LT(d.length, 8.0) << "an effect, not music";
    std::vector<int16_t> pcm = SoundSynth::Render(d);
    int peak = 0;
    double energy = 0;
    for (int16_t s : pcm) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      energy += static_cast<double>(s) * s;
    }
    // Samples are 16 bits, so full scale is 32767 and this limit sits near 79% of it.
    EXPECT_LT(peak, 26000) << "leaves headroom under full scale";
    // The root mean square covers the whole clip, so long silence pulls it down even when the peak
    // is high. An empty render gives 0/0, which is not a number and fails the comparison.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(pcm.size())), 1000) << "loud enough to hear";
  }
}

TEST(SoundContentTest, TheMusicLoops) {
  for (const char* name : {"bgm_title", "bgm_stage"}) {
    SoundDescription d = Read(name);
    EXPECT_TRUE(d.loop) << name;
    EXPECT_GT(d.length, 20) << name;
  }
}

}  // namespace
}  // namespace engine
