// UI tween shortcuts on the fixed clock: fades change alpha only, and die with their component.
#include <gtest/gtest.h>

#include "engine/fx/particle_system.h"
#include "engine/fx/particle_tweens.h"
#include "engine/time/fixed_clock.h"
#include "engine/time/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class UiTweensTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    TweenManager::Main().Clear();
    Time::Reset();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.BeginFrame();
      TweenManager::Main().Update(Time::deltaTime, Time::unscaledDeltaTime);
      scene.FlushDestroyed();
    }
  }

  Scene scene;
  FixedClock clock;
  GameObject* canvas = test::AddCanvas(scene, "Canvas");
};

TEST_F(UiTweensTest, FadesChangeAlphaOnlyAndColourTweensEverything) {
  Image* image = test::AddImage(scene, canvas, "Picture", {0, 0}, {100, 100});
  UiTweens::Fade(*image, 0, 1).SetEase(Ease::Linear);
  Frames(30);
  image->color.r = 0.25f;  // set by scene code during the fade: kept
  Frames(30);
  EXPECT_EQ(image->color, (Color{0.25f, 1, 1, 0}));

  UiTweens::ColorTo(*image, {0, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(image->color.g, 0.5f, 1e-5);
  EXPECT_NEAR(image->color.a, 0.5f, 1e-5);

  auto* group = canvas->AddComponent<CanvasGroup>();
  UiTweens::Fade(*group, 0.2f, 0.5f);
  Frames(30);
  EXPECT_FLOAT_EQ(group->alpha, 0.2f);

  auto* particles = scene.CreateObject("Spray")->AddComponent<ParticleSystem>();
  ParticleTweens::Fade(*particles, 0, 1).SetEase(Ease::Linear);
  Frames(60);
  EXPECT_FLOAT_EQ(particles->rendererColor.a, 0);
}

TEST_F(UiTweensTest, AFadeOfADestroyedPictureStops) {
  Image* image = test::AddImage(scene, canvas, "Picture", {0, 0}, {100, 100});
  UiTweens::Fade(*image, 0, 1);
  Frames(10);
  scene.Destroy(image->gameObject());
  Frames(60);  // would write freed memory if it went on (the sanitizer run catches that)
  EXPECT_EQ(TweenManager::Main().Count(), 0u);
}

}  // namespace
}  // namespace engine
