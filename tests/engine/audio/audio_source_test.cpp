/*
 * Plays clips through AudioSource components in a scene and checks what reaches a silent mixer.
 * Its clock moves only when Frame calls Audio::Advance, so playing times are counted in exact
 * frames, without a device or real waiting. The component pass after it carries changed fields
 * such as mute and volume to the running voice.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/silent_mixer.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"

namespace engine {
namespace {

// A clip of silence: 0.5 s gives 22050 frames and, with two channels, 44100 values.
std::shared_ptr<AudioClip> ClipOfSeconds(double seconds) {
  auto frames = static_cast<size_t>(std::llround(seconds * AudioClip::FREQUENCY));
  return AudioClip::FromFrames("test", std::vector<int16_t>(frames * 2, 0));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<SilentMixer>();
    // Audio takes ownership of the mixer; this plain pointer is kept for the checks and must not
    // be used after Audio::Close in TearDown.
    mixer = owned.get();
    Audio::UseMixer(std::move(owned));
  }
  void TearDown() override { Audio::Close(); }

  // One frame as the frame loop runs it: the mixer's clock, then the component pass.
  void Frame() {
    Audio::Advance(1.0 / 60);
    scene.Update();
  }
  AudioSource* AddPlayer(GameObject* object, std::shared_ptr<AudioClip> clip) {
    auto* source = object->AddComponent<AudioSource>();
    // Turned off so that a test decides itself when playing starts.
    source->playOnAwake = false;
    source->clip = std::move(clip);
    return source;
  }

  SilentMixer* mixer = nullptr;
  Scene scene;
};

TEST_F(AudioSourceTest, IsPlayingForExactlyTheClipsLength) {
  AudioSource* source = AddPlayer(scene.CreateObject("_SE"), ClipOfSeconds(0.5));
  EXPECT_FALSE(source->isPlaying()) << "not played on creation";
  source->Play();
  int frames = 0;
  // The bound ends the loop even if the source never stops; 0.5 s at 60 frames a second should
  // take 30.
  while (source->isPlaying() && frames < 1000) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 30);

  // Play again restarts from the beginning.
  source->Play();
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_NEAR(source->time(), 20.0 / 60, 1e-9);
  source->Play();
  EXPECT_EQ(source->time(), 0);
  EXPECT_EQ(mixer->PlayingCount(), 1) << "a restart does not leave the old voice running";
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopsUntilStoppedAndWithoutAClipPlaysNothing) {
  AudioSource* music = AddPlayer(scene.CreateObject("BGM"), ClipOfSeconds(0.25));
  music->loop = true;
  music->Play();
  // 600 frames are 10 s, or 40 rounds of the 0.25 s clip.
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_TRUE(music->isPlaying());
  music->Stop();
  EXPECT_FALSE(music->isPlaying());

  AudioSource* empty = AddPlayer(scene.CreateObject("empty"), nullptr);
  empty->Play();
  EXPECT_FALSE(empty->isPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStopping) {
  AudioSource* source = AddPlayer(scene.CreateObject("click"), ClipOfSeconds(1));
  source->volume = 0.8f;
  source->Play();
  EXPECT_FLOAT_EQ(mixer->Volume(source->voice()), 0.8f);
  source->mute = true;
  // The mixer is read only after a Frame, which gives the component pass its turn to hand the new
  // value on.
  Frame();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(mixer->Volume(source->voice()), 0.0f);
  source->mute = false;
  source->volume = 0.3f;  // a fade writes the field frame by frame
  Frame();
  EXPECT_FLOAT_EQ(mixer->Volume(source->voice()), 0.3f);

  // No Frame runs between this and the check, so Play itself has to apply the mute.
  source->mute = true;
  source->Play();  // a muted player that is played starts silent
  EXPECT_FLOAT_EQ(mixer->Volume(source->voice()), 0.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakeFollowsActivationAndDeactivationStops) {
  GameObject* object = scene.CreateObject("door");
  // Deactivated before the component is added, so that the clip is in place when activation starts
  // it.
  object->SetActive(false);
  auto* source = object->AddComponent<AudioSource>();
  source->clip = ClipOfSeconds(1);
  EXPECT_FALSE(source->isPlaying());
  object->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  object->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_FALSE(source->isPlaying()) << "an inactive player stays silent";
}

TEST_F(AudioSourceTest, OneShotsCountAsPlayingAndStopWithTheSource) {
  AudioSource* source = AddPlayer(scene.CreateObject("se"), ClipOfSeconds(0.1));
  // The source's own 0.1 s clip is never played, so isPlaying answers for the one-shot alone:
  // still true after 29 frames (0.483 s), false after the 30th (0.5 s).
  source->PlayOneShot(ClipOfSeconds(0.5), 0.5f);
  EXPECT_TRUE(source->isPlaying());
  for (int i = 0; i < 29; ++i) Frame();
  EXPECT_TRUE(source->isPlaying());
  Frame();
  EXPECT_FALSE(source->isPlaying());
  source->PlayOneShot(ClipOfSeconds(0.5));
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(mixer->PlayingCount(), 0);
}

TEST_F(AudioSourceTest, RegisteredWithItsFieldsAndClonedWithoutItsPlayback) {
  const TypeInfo* info = TypeRegistry::Find("AudioSource");
  ASSERT_NE(info, nullptr);
  std::vector<std::string> names;
  for (const FieldInfo& f : info->fields()) names.push_back(f.name);
  // Compares the order of the fields as well as their names.
  EXPECT_EQ(names, (std::vector<std::string>{"clip", "playOnAwake", "mute", "volume", "loop"}));
  EXPECT_NE(info->FindMethod("Play"), nullptr);
  EXPECT_NE(info->FindMethod("Stop"), nullptr);

  GameObject* original = scene.CreateObject("getItem");
  AudioSource* source = AddPlayer(original, ClipOfSeconds(1));
  source->mute = true;
  source->volume = 0.5f;
  source->Play();
  GameObject* copy = scene.Clone(*original);
  auto* copied = copy->GetComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  // Compares pointers: the copy shares the clip object instead of holding a duplicate.
  EXPECT_EQ(copied->clip, source->clip);
  EXPECT_TRUE(copied->mute);
  EXPECT_FLOAT_EQ(copied->volume, 0.5f);
  // The original was playing when it was cloned; the copy starts without a voice, and the
  // original's goes on undisturbed.
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace engine
