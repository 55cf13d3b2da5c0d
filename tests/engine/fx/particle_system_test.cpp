// ParticleSystem on the fixed frame step: how many particles live when, through play, stop, clear
// and prewarm, and where its batch draws among the canvases.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/fx/particle_system.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_renderer.h"

namespace engine {
namespace {

constexpr float STEP = 1.0f / 60;

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Time::deltaTime = STEP;
  }
  void TearDown() override { Time::Reset(); }

  // rate 10/s, lifetime 5 s, a 5 s looping cycle: one particle every sixth frame.
  ParticleSystem* Emitter(const std::string& name = "Steam", GameObject* parent = nullptr) {
    GameObject* o = scene.CreateObject(name, parent);
    auto* p = o->AddComponent<ParticleSystem>();
    p->emissionRate = 10;
    p->startLifetime = 5;
    p->duration = 5;
    return p;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Update();
  }

  Scene scene;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
  ParticleSystem* p = Emitter();  // plays on awake
  Frames(60);
  EXPECT_EQ(p->particleCount(), 10);
  // At frame 363 the particles of frames 6..60 have lived 5 s and more; those of 66..360 remain.
  Frames(303);
  EXPECT_EQ(p->particleCount(), 50);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutClearRemovesThem) {
  ParticleSystem* p = Emitter();
  Frames(63);
  p->Stop();
  EXPECT_FALSE(p->isEmitting());
  EXPECT_EQ(p->particleCount(), 10);
  Frames(300);
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->isPlaying());

  p->Play();
  Frames(63);
  p->Clear();
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_TRUE(p->isEmitting());  // clearing does not stop the emission
  Frames(6);
  EXPECT_EQ(p->particleCount(), 1);
}

TEST_F(ParticleSystemTest, PrewarmStartsAsIfACycleHadRun) {
  ParticleSystem* p = Emitter();
  p->Stop();
  p->Clear();
  p->prewarm = true;
  p->Play();
  EXPECT_EQ(p->particleCount(), 50);
}

TEST_F(ParticleSystemTest, BurstsCapsAndOneShotCycles) {
  ParticleSystem* p = Emitter();
  p->Stop();
  p->Clear();
  p->looping = false;
  p->duration = 1;
  p->burstCount = 5;
  p->Play();
  EXPECT_EQ(p->particleCount(), 5);
  Frames(120);
  EXPECT_FALSE(p->isEmitting());
  EXPECT_EQ(p->particleCount(), 15);

  p->Stop();
  p->Clear();
  p->looping = true;
  p->maxParticles = 20;
  p->emissionRate = 1000;
  p->Play();
  Frames(10);
  EXPECT_EQ(p->particleCount(), 20);
}

TEST_F(ParticleSystemTest, WithChildrenAndHidingTheObject) {
  ParticleSystem* parent = Emitter("Whale");
  ParticleSystem* child = Emitter("Spout", parent->gameObject());
  Frames(63);
  parent->Stop();
  EXPECT_FALSE(child->isEmitting());
  parent->Clear();
  EXPECT_EQ(child->particleCount(), 0);
  parent->Play(false);
  EXPECT_TRUE(parent->isEmitting());
  EXPECT_FALSE(child->isEmitting());
  // Hidden: stopped and cleared; shown again: plays from the start.
  Frames(63);
  parent->gameObject()->SetActive(false);
  EXPECT_EQ(parent->particleCount(), 0);
  parent->gameObject()->SetActive(true);
  EXPECT_TRUE(parent->isEmitting());
  EXPECT_EQ(parent->particleCount(), 0);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameRun) {
  auto run = [&](uint32_t seed) {
    Scene s;
    auto* p = s.CreateObject("P")->AddComponent<ParticleSystem>();
    p->Stop();
    p->randomSeed = seed;
    p->gravityModifier = 0.5f;
    p->Play();
    for (int i = 0; i < 90; ++i) s.Update();
    DrawList list;
    p->PopulateSorted(list, Affine2D{}, 1);
    std::vector<Vec2> corners;
    for (auto& c : list.commands()) corners.push_back(c.corners[0]);
    return corners;
  };
  auto a = run(7);
  EXPECT_EQ(a.size(), 15u);
  EXPECT_EQ(a, run(7));
  EXPECT_NE(a, run(8));
}

TEST_F(ParticleSystemTest, DrawsByItsSortingOrderAmongCanvases) {
  GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<Canvas>()->sortingOrder = 3;
  Image* picture = scene.CreateObject("Picture", canvas)->AddComponent<Image>();
  picture->color = {1, 0, 0, 1};
  ParticleSystem* p = Emitter("Stars", canvas);
  p->startColor = {0, 0, 1, 1};
  Frames(6);
  UiRenderer renderer;
  DrawList list;
  auto firstIsParticle = [&] {
    renderer.Build(scene, list);
    EXPECT_EQ(list.size(), 2u);
    return list.size() == 2 && list.commands()[0].color.b == 1;
  };
  p->sortingOrder = 4;  // the canvas's order + 1: above it
  EXPECT_FALSE(firstIsParticle());
  p->sortingOrder = 2;
  EXPECT_TRUE(firstIsParticle());
  // Same layer and order: document order, the canvas first.
  p->sortingOrder = 3;
  EXPECT_FALSE(firstIsParticle());
}

}  // namespace
}  // namespace engine
