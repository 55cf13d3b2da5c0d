/*
 * Steps fades frame by frame on a fixed clock and checks the cover's colour, its hold on taps and
 * the frame in which the next scene is requested. FadeManager keeps its state in statics that
 * outlive a scene, so SetUp resets them and a fade-out can hand its alpha to the fade-in after it.
 * The frame loop's sceneLoad hook stands where a real load would happen: it records the request
 * and clears it. A test then calls NextScene() and starts the fade-in itself, in that order,
 * because the cover is destroyed with the old scene.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/data/scene_manager.h"
#include "engine/time/frame_loop.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game/rooms/fade_manager.h"
#include "game/shared/scene_numbers.h"
#include "state_fixture.h"

namespace {

// Fades on the fixed clock. The scene-load step of the frame records what the fade asked for; the
// test then plays the new scene's start by hand.
class FadeManagerTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    FadeManager::ResetState();
    engine::SceneManager::UnloadAll();
    scene = std::make_unique<engine::Scene>("Stage", 1);
    engine::Scene::SetActive(scene.get());
    // Runs within every loop step. UnloadAll() drops the request once it is recorded; without it
    // the same load would be counted again on each following frame.
    loop.SetHooks({.sceneLoad = [this] {
      if (!engine::SceneManager::HasPendingLoad()) return;
      loads.push_back({engine::SceneManager::PendingBuildIndex(), engine::Time::frameCount});
      engine::SceneManager::UnloadAll();
    }});
  }
  void TearDown() override {
    // The active scene is cleared before its object is destroyed, so nothing is left pointing at a
    // freed scene.
    engine::Scene::SetActive(nullptr);
    scene.reset();
    StateTest::TearDown();
  }

  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) loop.Step(dt);
  }
  // The old scene goes with its cover; the next one starts empty.
  void NextScene() {
    scene = std::make_unique<engine::Scene>("Next", 1);
    engine::Scene::SetActive(scene.get());
  }
  // fadeCanvas turns null when its scene is destroyed, so it is tested before its enabled flag is
  // read.
  bool CoverShown() const { return FadeManager::fadeCanvas && FadeManager::fadeCanvas->enabled(); }

  struct Load {
    int scene;
    int64_t frame;
  };
  std::unique_ptr<engine::Scene> scene;
  engine::FrameLoop loop;
  std::vector<Load> loads;
};

TEST_F(FadeManagerTest, TheCoverIsAWhiteOverlayAboveEverything) {
  FadeManager::FadeOut(1.0f, SceneNumber::STAGE);
  engine::GameObject* canvas = scene->Find("CanvasFade");
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(FadeManager::fadeCanvas.Get(), canvas->GetComponent<engine::Canvas>());
  EXPECT_EQ(FadeManager::fadeCanvas->renderMode, engine::Canvas::RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(FadeManager::fadeCanvas->sortingOrder, 100);
  EXPECT_NE(canvas->GetComponent<engine::GraphicRaycaster>(), nullptr);
  EXPECT_NE(canvas->GetComponent<FadeManager>(), nullptr);
  engine::GameObject* image = scene->Find("CanvasFade/ImageFade");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(FadeManager::fadeImage.Get(), image->GetComponent<engine::Image>());
  EXPECT_EQ(image->transform.sizeDelta, engine::Vec2(9999, 9999));
  EXPECT_EQ(FadeManager::fadeImage->sprite, nullptr);
  EXPECT_EQ(FadeManager::fadeImage->color, engine::Color(1, 1, 1, 0));
}

TEST_F(FadeManagerTest, FadeOutReachesWhiteAtOneSecondLoadsTheSceneAndTheNextSceneFadesIn) {
  FadeManager::FadeOut(1.0f, SceneNumber::STAGE);
  EXPECT_TRUE(CoverShown());
  // 30 frames of 1/60 s are 0.5 s, half of the one-second fade, so alpha is 0.5. After 59 frames
  // it is still below 1, and the 60th both completes it and requests the load in that same step.
  Frames(30);
  EXPECT_NEAR(FadeManager::alpha, 0.5f, 1e-5);
  EXPECT_NEAR(FadeManager::fadeImage->color.a, 0.5f, 1e-5);
  Frames(29);
  EXPECT_LT(FadeManager::alpha, 1);
  EXPECT_TRUE(loads.empty());
  Frames(1);  // 1.0 s
  EXPECT_EQ(FadeManager::alpha, 1);
  EXPECT_FALSE(FadeManager::isFadeOut);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].scene, 1);
  EXPECT_EQ(loads[0].frame, 60);

  NextScene();
  EXPECT_FALSE(FadeManager::fadeImage) << "the cover went with its scene";
  FadeManager::FadeIn(1.0f);
  // The new cover takes its colour from alpha, still 1 from the fade-out, so the new scene is not
  // seen uncovered for a frame.
  EXPECT_EQ(FadeManager::fadeImage->color, engine::Color::White()) << "starts covered";
  Frames(59);
  EXPECT_TRUE(FadeManager::isFadeIn);
  EXPECT_TRUE(CoverShown());
  Frames(1);
  EXPECT_FALSE(FadeManager::isFadeIn);
  EXPECT_EQ(FadeManager::alpha, 0);
  EXPECT_FALSE(CoverShown()) << "taps reach the game again";
  Frames(5);
  EXPECT_EQ(loads.size(), 1u);
}

// A fade-in counts down from the current alpha. After a reset that is already 0, so there is
// nothing to fade and the cover is not shown even before the first step.
TEST_F(FadeManagerTest, TheFirstFadeInOfTheProcessEndsAtItsFirstStep) {
  FadeManager::FadeIn(1.0f);
  EXPECT_EQ(FadeManager::alpha, 0) << "alpha is not reset by a fade";
  EXPECT_FALSE(CoverShown()) << "no white frame and no swallowed tap before the first step";
  Frames(1);
  EXPECT_FALSE(FadeManager::isFadeIn);
  EXPECT_FALSE(CoverShown());
}

TEST_F(FadeManagerTest, FadeLengthHoldsWhateverTheFrameRate) {
  struct Case {
    float time;
    double dt;
    int frames;
  };
  // Frames are the fade time divided by the step: 0.3 s at 1/60 gives 18, at 1/30 gives 9. A 0.5 s
  // step overshoots 0.3 s at once and alpha must still end at exactly 1. A length of 0 takes one
  // frame.
  const Case cases[] = {
      {0.3f, 1.0 / 60, 18}, {0.3f, 1.0 / 30, 9}, {0.3f, 0.5, 1}, {1.5f, 1.0 / 60, 90}, {0, 1.0 / 60, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.time) + " s at " + std::to_string(c.dt));
    // Without the reset, alpha would still be 1 from the previous case and the fade would end too
    // early.
    FadeManager::ResetState();
    loads.clear();
    NextScene();
    FadeManager::FadeOut(c.time, SceneNumber::CLEAR);
    if (c.frames > 1) Frames(c.frames - 1, c.dt);
    EXPECT_TRUE(loads.empty());
    Frames(1, c.dt);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].scene, 2);
    EXPECT_EQ(FadeManager::alpha, 1);
  }
}

TEST_F(FadeManagerTest, AFadeInTakesPrecedenceWhileBothAreSet) {
  FadeManager::alpha = 0.5f;
  FadeManager::FadeOut(1.0f, SceneNumber::STAGE);
  FadeManager::FadeIn(1.0f);
  // Six frames are 0.1 s, so the fade-in takes alpha from 0.5 down to 0.4; the fade-out would have
  // raised it to 0.6. Its flag stays set, so it is held back and not cancelled.
  Frames(6);
  EXPECT_NEAR(FadeManager::alpha, 0.4f, 1e-5);
  EXPECT_TRUE(FadeManager::isFadeOut);
}

TEST_F(FadeManagerTest, TheCoverSwallowsTapsWhileItsCanvasIsEnabled) {
  engine::GameObject* game = scene->CreateObject("CanvasGame");
  game->AddComponent<engine::Canvas>();
  engine::GameObject* door = scene->CreateObject("Door", game);
  door->transform.sizeDelta = {400, 400};
  door->AddComponent<engine::Image>();
  int taps = 0;
  door->AddComponent<engine::Button>()->onClick.AddListener([&] { ++taps; });
  engine::EventSystem events(scene.get());

  events.TapObject(door);
  EXPECT_EQ(taps, 1);
  FadeManager::FadeOut(1.0f, SceneNumber::STAGE);
  events.TapObject(door);  // a transparent cover still takes the tap
  Frames(30);
  // TapObject() returns what was actually hit at the door's position, here the cover's image.
  EXPECT_EQ(events.TapObject(door), scene->Find("CanvasFade/ImageFade"));
  EXPECT_EQ(taps, 1);

  FadeManager::isFadeOut = false;  // as after the load: covered, and the new scene fades in
  FadeManager::alpha = 1;
  FadeManager::FadeIn(0.5f);
  // 0.5 s is 30 frames: at 29 the cover still takes the tap, and the 30th disables the canvas and
  // lets the door have it.
  Frames(29);
  events.TapObject(door);
  EXPECT_EQ(taps, 1);
  Frames(1);
  events.TapObject(door);
  EXPECT_EQ(taps, 2);
}

}  // namespace
