#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/detail/opening_mixer.h"
#include "engine/audio/detail/sdl_mixer.h"
#include "engine/audio/silent_mixer.h"
#include "engine/audio/sound_synth.h"
#include "engine/platform/log.h"
#include "test_temp_dir.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> ClipOfFrames(int64_t frames) {
  return AudioClip::FromFrames("test", std::vector<int16_t>(static_cast<size_t>(frames) * 2, 100));
}

// The number of fixed steps after which a voice of this clip reads as finished.
int StepsUntilSilent(SilentMixer& mixer, const std::shared_ptr<AudioClip>& clip, double step) {
  VoiceId voice = mixer.Play(clip, 1, false);
  int steps = 0;
  while (mixer.IsPlaying(voice) && steps < 100000) {
    mixer.Advance(step);
    ++steps;
  }
  return steps;
}

TEST(SilentMixerTest, AVoicePlaysForExactlyItsClipsLengthOnTheFixedStep) {
  const double step = 1.0 / 60;
  const std::pair<int64_t, int> cases[] = {
      {22050, 30},  // 0.5 s: exactly 30 steps
      {22491, 31},  // 0.51 s: into the 31st step
      {735, 1},     // one step
      {736, 2},     // a frame more than one step
      {44100 * 3, 180},
  };
  SilentMixer mixer;
  for (const auto& [frames, steps] : cases) {
    EXPECT_EQ(StepsUntilSilent(mixer, ClipOfFrames(frames), step), steps) << frames << " frames";
  }
  EXPECT_EQ(StepsUntilSilent(mixer, ClipOfFrames(1000), 0.02), 2);  // the physics step: 0.0227 s
  // The frame loop passes its step as a float; 0.02f is slightly less than 0.02.
  EXPECT_EQ(StepsUntilSilent(mixer, ClipOfFrames(4410), 0.02f), 5);
  EXPECT_EQ(StepsUntilSilent(mixer, ClipOfFrames(44100 * 20), 0.02f), 1000);
  EXPECT_EQ(StepsUntilSilent(mixer, ClipOfFrames(44100 * 20), 1.0f / 60), 1200);
  EXPECT_FALSE(mixer.Play(ClipOfFrames(0), 1, false)) << "an empty clip never plays";
  EXPECT_FALSE(mixer.Play(nullptr, 1, false));
}

TEST(SilentMixerTest, LoopsStopAndVoicesAreNeverConfused) {
  SilentMixer mixer;
  auto clip = ClipOfFrames(4410);  // 0.1 s
  VoiceId loop = mixer.Play(clip, 0.5f, true);
  for (int i = 0; i < 1000; ++i) mixer.Advance(1.0 / 60);
  EXPECT_TRUE(mixer.IsPlaying(loop));
  EXPECT_NEAR(mixer.Elapsed(loop), 1000.0 / 60, 1e-9);
  mixer.SetVolume(loop, 0.25f);
  EXPECT_FLOAT_EQ(mixer.Volume(loop), 0.25f);
  mixer.Stop(loop);
  EXPECT_FALSE(mixer.IsPlaying(loop));

  VoiceId first = mixer.Play(clip, 1, false);
  mixer.Stop(first);
  VoiceId second = mixer.Play(clip, 1, false);
  EXPECT_NE(first, second);
  EXPECT_FALSE(mixer.IsPlaying(first)) << "a stopped voice stays stopped while its clip plays again";
  EXPECT_TRUE(mixer.IsPlaying(second));
  EXPECT_EQ(mixer.PlayingCount(), 1);
}

TEST(AudioTest, MutedRunsUseTheSilentMixer) {
  EXPECT_STREQ(Audio::Open(true).Name(), "silent");
  {
    testing::ScopedEnv mute("ESCAPE_MUTE", "1");
    EXPECT_TRUE(Audio::MutedByEnvironment());
    EXPECT_STREQ(Audio::Open(false).Name(), "silent");
  }
  {
    testing::ScopedEnv mute("ESCAPE_MUTE", "0");
    EXPECT_FALSE(Audio::MutedByEnvironment());
  }
  Audio::Close();
  EXPECT_STREQ(Audio::Mixer().Name(), "silent");
}

TEST(AudioTest, ADeviceIsUsedWhenOneOpensAndMissingOneIsNoError) {
  testing::ScopedEnv mute("ESCAPE_MUTE", nullptr);
  {
    testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    EXPECT_STREQ(Audio::Open(false).Name(), "sdl_mixer");
  }
  {
    testing::ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    Log::Clear();
    EXPECT_STREQ(Audio::Open(false).Name(), "silent");
    EXPECT_TRUE(Log::Contains("continuing without sound"));
  }
  Audio::Close();
}

// SDL's dummy driver consumes audio like a device without making a sound, so the real back end
// runs here too.
// The device opens on a thread of its own; a silent mixer stands in for it here, opened when the
// test lets it. Voices begun before it is there are handed over with the ids their sources hold.
std::atomic<bool> deviceMayOpen{false};
std::atomic<bool> deviceOpens{true};
std::unique_ptr<AudioMixer> OpenStandInDevice(std::string& error) {
  while (!deviceMayOpen) std::this_thread::yield();
  if (deviceOpens) return std::make_unique<SilentMixer>();
  error = "no device";
  return nullptr;
}

TEST(OpeningMixerTest, VoicesPlayedWhileTheDeviceOpensMoveToItWithTheirIds) {
  deviceMayOpen = false;
  deviceOpens = true;
  OpeningMixer mixer(&OpenStandInDevice);
  auto music = ClipOfFrames(44100 * 10);
  VoiceId loop = mixer.Play(music, 0.5f, true);
  VoiceId blip = mixer.Play(ClipOfFrames(735), 1, false);  // one frame long
  VoiceId stopped = mixer.Play(music, 1, false);
  mixer.Stop(stopped);
  for (int i = 0; i < 10; ++i) mixer.Advance(1.0 / 60);
  EXPECT_FALSE(mixer.opened());
  EXPECT_TRUE(mixer.IsPlaying(loop));
  EXPECT_NEAR(mixer.Elapsed(loop), 10.0 / 60, 1e-9);
  EXPECT_FALSE(mixer.IsPlaying(blip));

  deviceMayOpen = true;
  mixer.Settle();
  ASSERT_TRUE(mixer.opened());
  EXPECT_EQ(mixer.PlayingCount(), 1) << "only what still played is handed over";
  EXPECT_TRUE(mixer.IsPlaying(loop));
  EXPECT_EQ(mixer.Elapsed(loop), 0) << "it starts again on the device";
  mixer.Advance(1.0 / 60);
  EXPECT_NEAR(mixer.Elapsed(loop), 1.0 / 60, 1e-9);
  VoiceId after = mixer.Play(music, 1, false);
  EXPECT_TRUE(after && after != loop);
  mixer.Stop(loop);
  EXPECT_FALSE(mixer.IsPlaying(loop));
  EXPECT_TRUE(mixer.IsPlaying(after));
  EXPECT_EQ(mixer.PlayingCount(), 1);
}

TEST(OpeningMixerTest, ADeviceThatDoesNotOpenLeavesTheGameSilentAndOnTime) {
  deviceMayOpen = true;
  deviceOpens = false;
  OpeningMixer mixer(&OpenStandInDevice);
  mixer.Settle();
  EXPECT_FALSE(mixer.opened());
  VoiceId voice = mixer.Play(ClipOfFrames(22050), 1, false);  // 0.5 s
  for (int i = 0; i < 29; ++i) mixer.Advance(1.0 / 60);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  mixer.Advance(1.0 / 60);
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

// Where there are no threads, the device opens when asked, on the asking thread, and the voices
// move to it at the next Advance.
std::thread::id openedOn;
int opensAsked = 0;
std::unique_ptr<AudioMixer> OpenHere(std::string&) {
  openedOn = std::this_thread::get_id();
  ++opensAsked;
  return std::make_unique<SilentMixer>();
}

TEST(OpeningMixerTest, WhenAskedTheDeviceOpensOnTheAskingThreadOnce) {
  opensAsked = 0;
  OpeningMixer mixer(&OpenHere, OpeningMixer::When::WhenAsked);
  VoiceId loop = mixer.Play(ClipOfFrames(44100), 1, true);
  for (int i = 0; i < 60; ++i) mixer.Advance(1.0 / 60);
  mixer.Settle();
  EXPECT_EQ(opensAsked, 0) << "nothing opens before it is asked for, not even at Settle";
  EXPECT_FALSE(mixer.opened());
  EXPECT_NEAR(mixer.Elapsed(loop), 1.0, 1e-9);

  mixer.OpenNow();
  EXPECT_EQ(opensAsked, 1);
  EXPECT_EQ(openedOn, std::this_thread::get_id());
  EXPECT_FALSE(mixer.opened()) << "the voices move at the frame, not in the middle of an event";
  mixer.Advance(1.0 / 60);
  ASSERT_TRUE(mixer.opened());
  EXPECT_TRUE(mixer.IsPlaying(loop));
  mixer.OpenNow();
  EXPECT_EQ(opensAsked, 1);
}

// The whole path without threads on SDL's dummy device: nothing opens until RequestDevice, and a
// sound played after it starts once StepSynthesis (run by Advance) has rendered it.
TEST(AudioTest, WithoutThreadsTheDeviceWaitsForTheRequestAndSamplesRenderInAdvance) {
  testing::ScopedEnv mute("ESCAPE_MUTE", nullptr);
  testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  Audio::SetThreadsAvailable(false);
  Audio::OpenInBackground(false);
  for (int i = 0; i < 3; ++i) Audio::Advance(1.0 / 60);
  EXPECT_STREQ(Audio::Mixer().Name(), "opening");
  Audio::RequestDevice();
  Audio::Advance(1.0 / 60);
  EXPECT_STREQ(Audio::Mixer().Name(), "sdl_mixer");

  SoundDescription d;
  std::string error;
  ASSERT_TRUE(SoundSynth::Parse(R"({"notes": [{"duration": 0.5, "freq": "A4"}]})", "t.json", d, error));
  auto clip = AudioClip::FromDescription("t.json", d);
  EXPECT_EQ(AudioClip::QueuedSyntheses(), 1) << "with the device there, a clip is queued as it loads";
  VoiceId voice = Audio::Mixer().Play(clip, 1, false);
  EXPECT_TRUE(Audio::Mixer().IsPlaying(voice));
  for (int i = 0; i < 600 && !clip->ready(); ++i) Audio::Advance(1.0 / 60);
  EXPECT_TRUE(clip->ready());
  EXPECT_TRUE(Audio::Mixer().IsPlaying(voice));
  Audio::Close();
  Audio::SetThreadsAvailable(true);
}

TEST(SdlMixerTest, PlaysAndStopsOnADevice) {
  testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  std::string error;
  auto mixer = SdlMixer::Open(error);
  ASSERT_TRUE(mixer) << error;
  auto shortClip = ClipOfFrames(2205);  // 0.05 s
  auto longClip = ClipOfFrames(441000);
  VoiceId a = mixer->Play(longClip, 0.5f, false);
  VoiceId b = mixer->Play(shortClip, 1, false);
  ASSERT_TRUE(a);
  ASSERT_TRUE(b);
  EXPECT_TRUE(mixer->IsPlaying(a));
  mixer->Stop(a);
  EXPECT_FALSE(mixer->IsPlaying(a));
  // The short clip ends by itself (the wait is a bound, not a timing check).
  for (int i = 0; i < 300 && mixer->IsPlaying(b); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    mixer->Advance(0.01);
  }
  EXPECT_FALSE(mixer->IsPlaying(b));
  // A clip still to be synthesised does not hold up the frame: its voice waits, counted as
  // playing, and starts once the worker has rendered it.
  SoundDescription description;
  ASSERT_TRUE(
      SoundSynth::Parse(R"({"length": 2, "notes": [{"duration": 2, "freq": "A4"}]})", "t.json", description, error));
  auto pending = AudioClip::FromDescription("t.json", description);
  VoiceId late = mixer->Play(pending, 1, false);
  EXPECT_TRUE(mixer->IsPlaying(late));
  for (int i = 0; i < 500 && !pending->ready(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    mixer->Advance(0.01);
  }
  mixer->Advance(0.01);
  EXPECT_TRUE(pending->ready());
  EXPECT_TRUE(mixer->IsPlaying(late));
  EXPECT_GT(mixer->Elapsed(late), 0);
  mixer->Stop(late);
  EXPECT_FALSE(mixer->IsPlaying(late));

  // More voices than channels: the mixer grows instead of dropping sounds.
  std::vector<VoiceId> voices;
  for (int i = 0; i < SdlMixer::INITIAL_CHANNELS + 8; ++i) voices.push_back(mixer->Play(longClip, 1, true));
  for (VoiceId v : voices) EXPECT_TRUE(mixer->IsPlaying(v));
  mixer->StopAll();
  EXPECT_EQ(mixer->PlayingCount(), 0);
}

}  // namespace
}  // namespace engine
