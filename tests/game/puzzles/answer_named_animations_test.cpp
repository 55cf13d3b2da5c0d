// The named animations of the answer animation base, started as a scene binding starts them (by
// name through the type registry): when each calls back, what it leaves, and the stage-ending Door.
#include <string>

#include "engine/data/scene_manager.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/animations/ambient_loop_control.h"
#include "game/puzzles/answer_animation.h"
#include "game/rooms/fade_manager.h"
#include "game/rooms/supplements_manager.h"
#include "game_scene.h"

namespace gametest {
namespace {

// Callback times are checked to within half of this, so an animation that ends a whole frame early
// or late fails.
constexpr double FRAME = 1.0 / 60;

// A running ambient loop, as far as an answer animation can see one.
class LoopProbe : public engine::Component, public AmbientLoopControl {
 public:
  // Given out through FirstLoopImage, this is how Fan reaches the picture it has to turn.
  engine::Ref<engine::Image> blades;
  bool stopped = false;
  void StopLoop() override { stopped = true; }
  engine::Image* FirstLoopImage() const override { return blades.Get(); }
};

// Pointers into the authored scene; they are good only as long as that scene lives.
struct Rig {
  AnswerAnimation* anim = nullptr;
  GameObject* child = nullptr;       // a direct child with a picture and a scenery component
  GameObject* grandchild = nullptr;  // below it, a text
  LoopProbe* loop = nullptr;         // on objects[0]
};

// Builds one object tree that serves all the named animations, so each row can check what its
// animation touches and what it leaves. It runs while authoring, before Launch.
Rig Author(GameScene& s) {
  Rig rig;
  GameObject* o = Add(s.View("1"), "Shrine", {0, 0}, {600, 600});
  o->AddComponent<engine::Image>();
  rig.anim = o->AddComponent<AnswerAnimation>();
  rig.child = Add(o, "Roof");
  rig.child->AddComponent<engine::Image>();
  rig.child->AddComponent<SupplementsManager>();
  rig.grandchild = Add(rig.child, "Sign");
  rig.grandchild->AddComponent<engine::Text>()->text = "-";
  for (int i = 0; i < 2; ++i) {
    auto* image = Add(s.View("1"), "Revealed" + std::to_string(i))->AddComponent<engine::Image>();
    // Hidden at the start, so an alpha of 1 at the end shows that the animation revealed the
    // picture.
    image->color.a = 0;
    rig.anim->images.push_back(image);
  }
  GameObject* fan = Add(s.View("1"), "Fan");
  fan->AddComponent<engine::CanvasGroup>()->alpha = 0;
  rig.loop = fan->AddComponent<LoopProbe>();
  GameObject* blades = Add(fan, "Blades");
  rig.loop->blades = blades->AddComponent<engine::Image>();
  // Starts tilted, so Fan has to straighten the blades first: from 30 to 0 and then on to -360.
  // Turning without that step would end at -330.
  blades->transform.SetLocalRotation(30);
  rig.anim->objects.push_back(fan);
  rig.anim->audios = {Clip("se", 0.1)};
  return rig;
}

// onComplete is the time of the callback in seconds after the start. atEnd looks at the scene
// after five seconds.
struct NamedRow {
  const char* name;
  double onComplete;
  std::function<void(Rig&)> atEnd;
};

void PrintTo(const NamedRow& row, std::ostream* os) { *os << row.name; }

float ImageAlpha(GameObject* o) { return o->GetComponent<engine::Image>()->color.a; }

const NamedRow ROWS[] = {
    {"Clock", 3.7,
     [](Rig& rig) {
       EXPECT_EQ(ImageAlpha(rig.anim->gameObject()), 0);
       EXPECT_EQ(ImageAlpha(rig.child), 0);
       EXPECT_TRUE(rig.child->GetComponent<SupplementsManager>()->enabled());  // the clock leaves scenery alone
       EXPECT_EQ(rig.anim->images[1]->color.a, 1);
     }},
    {"Fan", 4.0,
     [](Rig& rig) {
       EXPECT_TRUE(rig.loop->stopped);
       // Straightened, then one turn backwards: back where it started.
       EXPECT_NEAR(rig.loop->blades->gameObject()->transform.localRotation(), -360, 1e-3);
       // The text is two levels below the animated object, so the fade has to reach past the
       // direct children.
       EXPECT_EQ(rig.grandchild->GetComponent<engine::Text>()->color.a, 0);
       EXPECT_FALSE(rig.child->GetComponent<SupplementsManager>()->enabled());
     }},
    {"Boiler", 3.6,
     [](Rig& rig) {
       EXPECT_EQ(rig.anim->objects[0]->transform.localPosition().y, -200);
       // -540 degrees is one and a half turns backwards.
       EXPECT_NEAR(rig.anim->objects[0]->transform.localRotation(), -540, 1e-3);
     }},
    {"Hokora", 3.0,
     [](Rig& rig) {
       EXPECT_EQ(ImageAlpha(rig.child), 0);
       EXPECT_EQ(rig.anim->images[0]->color.a, 1);
     }},
    {"Kakeziku", 3.0,
     [](Rig& rig) {
       // The rig gives this object an Image but no CanvasGroup, so one must have been added by now
       // for this line to work.
       EXPECT_EQ(rig.anim->GetComponent<engine::CanvasGroup>()->alpha, 0);
       EXPECT_EQ(rig.anim->objects[0]->GetComponent<engine::CanvasGroup>()->alpha, 0);
       EXPECT_EQ(rig.anim->images[0]->color.a, 1);
     }},
};

class NamedAnimations : public GameTest, public ::testing::WithParamInterface<NamedRow> {};

TEST_P(NamedAnimations, CallBackOnceAtTheirTime) {
  Rig rig;
  // Inside the fixture the plain name Author means the method that sets up the scene, so the rig
  // builder needs its namespace.
  Author([&](GameScene& s) { rig = gametest::Author(s); });
  Launch();
  engine::Log::Clear();
  std::vector<double> calls;
  const double t0 = engine::Time::time;
  engine::TypeRegistry::Find("AnswerAnimation")->FindMethod(GetParam().name)->invoke(rig.anim, {});
  // Set after the start, which works because the animations call back later; a callback from
  // within the call itself would be missed and leave the list empty.
  rig.anim->onComplete = [&] { calls.push_back(engine::Time::time - t0); };
  // Longer than the latest row, 4.0 s, so a second callback within the remaining time would be
  // counted as well.
  Seconds(5);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0], GetParam().onComplete, FRAME / 2);
  EXPECT_EQ(engine::Log::Count(), 0u) << engine::Log::Lines().front();
  GetParam().atEnd(rig);
}

INSTANTIATE_TEST_SUITE_P(Base, NamedAnimations, ::testing::ValuesIn(ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

// Door ends the stage: the objects appear, and the screen fades to the clear scene at 6.0 s.
TEST_F(GameTest, TheNamedDoorFadesToTheClearSceneWithoutCallingBack) {
  Rig rig;
  Author([&](GameScene& s) {
    rig = gametest::Author(s);
    // Switched off before launch, so being active one frame after Door shows that the animation
    // turned it on.
    rig.anim->objects[0]->SetActive(false);
  });
  Launch();
  bool called = false;
  rig.anim->Door();
  rig.anim->onComplete = [&] { called = true; };
  Frame();
  EXPECT_TRUE(rig.anim->objects[0]->activeSelf());
  // With the frame above this reaches about 5.97 s, just short of 6.0. The next 0.1 s passes it,
  // so the two checks enclose the start of the fade.
  Seconds(5.95);
  EXPECT_FALSE(FadeManager::isFadeOut);
  Seconds(0.1);
  EXPECT_TRUE(FadeManager::isFadeOut);
  EXPECT_EQ(FadeManager::nextScene, AnswerAnimation::CLEAR_SCENE);
  EXPECT_EQ(rig.anim->objects[0]->GetComponent<engine::CanvasGroup>()->alpha, 1);
  // Leaves time for the fade after it has started, so a late callback would still be caught.
  Seconds(2);
  EXPECT_FALSE(called);
  // The fade leads to another scene, so what the scene manager holds is unloaded before the
  // fixture tears down.
  engine::SceneManager::UnloadAll();
}

// Without an ambient loop on objects[0], Fan says so once and keeps its time.
TEST_F(GameTest, TheNamedFanWithoutALoopSaysSoAndStillEnds) {
  Rig rig;
  Author([&](GameScene& s) {
    rig = gametest::Author(s);
    // The plain object has neither a loop nor blades, so Fan has nothing to stop or turn.
    rig.anim->objects[0] = Add(s.View("1"), "Plain");
  });
  Launch();
  engine::Log::Clear();
  std::vector<double> calls;
  const double t0 = engine::Time::time;
  rig.anim->Fan();
  rig.anim->onComplete = [&] { calls.push_back(engine::Time::time - t0); };
  Seconds(5);
  ASSERT_EQ(calls.size(), 1u);
  // The same 4.0 s as with a loop: a skipped step must not shorten the animation, or the callback
  // would come early.
  EXPECT_NEAR(calls[0], 4.0, FRAME / 2);
  EXPECT_EQ(LogCount("AnswerAnimation CanvasGame/Rooms/Wall1/1/Shrine: Fan: objects[0] has no ambient Animation; "
                     "the step is skipped"),
            1u);
  // The message about the skipped step is the whole log, so the missing loop causes no further
  // complaint.
  EXPECT_EQ(engine::Log::Count(), 1u);
}

}  // namespace
}  // namespace gametest
