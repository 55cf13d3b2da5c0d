/*
 * Plays the watermelon animation in a small scene built from JSON text and samples it at chosen
 * game times. The fixture loads the scene, starts the animation by hand and steps whole frames, so
 * the tests can read picture alphas, sounds and the pending scene load just before and just after
 * an expected moment. One test follows the whole timeline; the other shortens the animation's
 * picture list and checks that the scene change still comes.
 */
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/data/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/stages/beach_house/use_watermelon.h"
#include "shell_scene_fixture.h"

namespace {

// The party table: the melon in its group, the split melon, five sparkles, five sounds of the
// animation's own and the shared "useItem" and "setItem" players.
std::string PartyScene(int imageCount) {
  std::string images;
  const char* names[] = {"Group/Whole", "Split", "S1", "S2", "S3", "S4", "S5"};
  // The count cuts only the animation's reference list; all seven Image objects stay in the scene.
  // With 3 the list holds Group/Whole, Split and S1, so indices 3 to 6 are absent. The count must
  // not exceed 7, the length of names.
  for (int i = 0; i < imageCount; ++i) images += std::string(i ? ", " : "") + "\"Canvas/" + names[i] + "#Image\"";
  return R"({"name": "Party", "objects": [
    {"name": "SE", "children": [
      {"name": "useItem", "components": [{"type": "AudioSource", "clip": "sfx/useItem.json", "playOnAwake": false}]},
      {"name": "setItem", "components": [{"type": "AudioSource", "clip": "sfx/setItem.json", "playOnAwake": false}]}]},
    {"name": "_SE"},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Group", "components": [{"type": "CanvasGroup"}], "children": [
        {"name": "Whole", "components": [{"type": "Image", "color": [1, 1, 1, 0]}]}]},
      {"name": "Split", "components": [{"type": "Image", "color": [1, 1, 1, 0]}]},
      {"name": "S1", "components": [{"type": "Image", "color": [1, 1, 1, 0]}]},
      {"name": "S2", "components": [{"type": "Image", "color": [1, 1, 1, 0]}]},
      {"name": "S3", "components": [{"type": "Image", "color": [1, 1, 1, 0]}]},
      {"name": "S4", "components": [{"type": "Image", "color": [1, 1, 1, 0]}]},
      {"name": "S5", "components": [{"type": "Image", "color": [1, 1, 1, 0]}]},
      {"name": "Table", "components": [{"type": "BeachHouse.UseWatermelon", "images": [)" +
         images + R"(], "canvasGroups": ["Canvas/Group#CanvasGroup"],
        "audios": ["sfx/getItem.json", "sfx/correct.json", "sfx/pattern.json", "sfx/correct.json", "sfx/getItem.json"]}]}]}]})";
}

class UseWatermelonTest : public ShellSceneTest {
 protected:
  void TearDown() override {
    engine::SceneManager::UnloadAll();
    ShellSceneTest::TearDown();
  }
  void Start(int imageCount = 7) {
    Load(PartyScene(imageCount));
    anim = Get<BeachHouse::UseWatermelon>("Canvas/Table");
    anim->ReadySE();
    anim->Play();
    anim->onComplete = [this] { ++completions; };
    t = 0;
  }
  // Game time since Play, to the frame.
  void Until(double seconds) {
    // The small tolerance absorbs rounding in the summed t, which could otherwise cost an extra
    // frame. Time only moves forward: a target already passed runs no frame.
    while (t < seconds - 1e-9) {
      Frame();
      t += FRAME;
    }
  }
  float Alpha(const char* name) { return Get<engine::Image>(std::string("Canvas/") + name)->color.a; }
  bool Playing(size_t i) { return anim->ses[i]->isPlaying(); }

  BeachHouse::UseWatermelon* anim = nullptr;
  int completions = 0;
  double t = 0;
};

TEST_F(UseWatermelonTest, TheMelonSplitsTheSparklesFollowTheirSoundsAndTheClearSceneLoadsAtTwelveSeconds) {
  Start();
  EXPECT_TRUE(Get<engine::AudioSource>("SE/useItem")->isPlaying());
  // Two samples bracket a moment: silent at 0.58 and heard at 0.62 puts the start of this sound
  // near 0.6.
  Until(0.58);
  EXPECT_FALSE(Playing(0));
  Until(0.62);
  EXPECT_TRUE(Playing(0));
  Until(1.62);
  EXPECT_FLOAT_EQ(Alpha("Group/Whole"), 1);
  EXPECT_FLOAT_EQ(Alpha("Split"), 0);
  Until(2.92);
  EXPECT_FLOAT_EQ(Alpha("Split"), 1);
  EXPECT_FLOAT_EQ(Get<engine::CanvasGroup>("Canvas/Group")->alpha, 0);
  // Each sparkle's sound starts with its fade: 3.4 ses[1], 4.9 ses[4], 7.7 ses[2], 9.0 ses[3].
  for (auto [at, sound] : {std::pair{3.4, 1}, {4.9, 4}, {7.7, 2}, {9.0, 3}}) {
    Until(at - 0.02);
    EXPECT_FALSE(Playing(size_t(sound))) << at;
    Until(at + 0.02);
    EXPECT_TRUE(Playing(size_t(sound))) << at;
  }
  Until(10.02);
  for (const char* sparkle : {"S1", "S2", "S3", "S4", "S5"}) EXPECT_FLOAT_EQ(Alpha(sparkle), 1) << sparkle;
  Until(10.48);
  EXPECT_FALSE(FadeManager::isFadeOut);
  Until(10.52);
  EXPECT_TRUE(FadeManager::isFadeOut);
  EXPECT_EQ(FadeManager::nextScene, BeachHouse::UseWatermelon::CLEAR_SCENE);
  // The fade out starts near 10.5 but the load is requested only near 12, so for about 1.5 seconds
  // nothing may be pending.
  Until(11.98);
  EXPECT_FALSE(engine::SceneManager::HasPendingLoad());
  Until(12.02);
  EXPECT_EQ(engine::SceneManager::PendingBuildIndex(), 2);
  EXPECT_EQ(completions, 0);
}

TEST_F(UseWatermelonTest, MissingPicturesAreReportedOnceAndTheStageStillEnds) {
  Start(3);
  Until(12.02);
  // Exactly one line is expected for the entire run, so a report repeated on each frame would fail
  // here.
  EXPECT_EQ(LogLinesContaining("BeachHouse.UseWatermelon Canvas/Table: images[3] is missing"), 1u);
  EXPECT_EQ(LogLinesContaining("images[6] is missing"), 1u);
  EXPECT_EQ(engine::SceneManager::PendingBuildIndex(), 2);
  EXPECT_EQ(completions, 0);
}

}  // namespace
