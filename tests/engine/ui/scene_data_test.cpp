// The UI components as scene data: a scene file of canvases, controls, a masked strip with a layout
// group, a fitted label and an emitter loads with its bindings, draws and answers taps.
#include <gtest/gtest.h>

#include "engine/data/asset_cache.h"
#include "engine/data/assets.h"
#include "engine/data/scene_loader.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class UiSceneDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = Assets::ContentRoot();
    Assets::SetContentRoot(ESCAPE_TEST_FIXTURES "/ui/content");
    AssetCache::Clear();
    std::vector<std::string> problems;
    scene = SceneLoader::LoadScene("scenes/controls.json", 1, problems);
    for (auto& p : problems) ADD_FAILURE() << p;
  }
  void TearDown() override {
    scene.reset();
    Assets::SetContentRoot(previousRoot_);
    AssetCache::Clear();
  }

  std::unique_ptr<Scene> scene;

 private:
  std::string previousRoot_;
};

TEST_F(UiSceneDataTest, FieldsLoadByTheirNames) {
  ASSERT_TRUE(scene);
  auto* door = scene->Find("Canvas/Door")->GetComponent<Image>();
  ASSERT_TRUE(door->sprite);
  EXPECT_EQ(door->sprite->NaturalSize(), (Vec2{80, 40}));
  EXPECT_TRUE(door->preserveAspect);
  EXPECT_EQ(scene->Find("Canvas/Door")->GetComponent<Button>()->pressedColor, (Color{0.5f, 0.5f, 0.5f, 1}));
  auto* label = scene->Find("Canvas/Label")->GetComponent<Text>();
  EXPECT_EQ(label->alignment, TextAlignment::MiddleCenter);
  EXPECT_EQ(label->horizontalOverflow, Text::HorizontalWrapMode::Overflow);
  EXPECT_FALSE(label->raycastTarget);
  auto* strip = scene->Find("Canvas/Viewport/Strip")->GetComponent<HorizontalLayoutGroup>();
  EXPECT_EQ(strip->padding.left, 10);
  EXPECT_EQ(strip->childAlignment, TextAlignment::MiddleLeft);
  EXPECT_EQ(scene->Find("Canvas/Steam")->GetComponent<ParticleSystem>()->shape, ParticleSystem::Shape::Circle);
  EXPECT_EQ(scene->Find("Cover")->GetComponent<Canvas>()->renderMode, Canvas::RenderMode::ScreenSpaceOverlay);
}

TEST_F(UiSceneDataTest, TheSceneDrawsLaysOutAndAnswersTaps) {
  ASSERT_TRUE(scene);
  UiRenderer renderer;
  DrawList list;
  renderer.Build(*scene, list);
  // The door picture (aspect kept: 200 x 100 inside 200 x 200), the label, two slots, the shade.
  EXPECT_EQ(list.size(), 5u);
  const DrawCommand& picture = list.commands()[0];
  EXPECT_NEAR(picture.corners[2].y - picture.corners[0].y, 100, 1e-3);
  // The fitter sized the label to its text.
  EXPECT_GT(scene->Find("Canvas/Label")->transform.RectSize().x, 100);
  // The layout placed the slots in the strip: 10 from its left edge, then 20 apart.
  auto left = [&](const char* path) { return scene->Find(path)->transform.WorldCorners()[0].x; };
  EXPECT_FLOAT_EQ(left("Canvas/Viewport/Strip/Slot0"), 540 - 300 + 10);
  EXPECT_FLOAT_EQ(left("Canvas/Viewport/Strip/Slot1"), 540 - 300 + 130);

  EventSystem events(scene.get());
  // The cover's raycaster is off: taps reach the door, whose button hides the label.
  EXPECT_EQ(events.TapObject(scene->Find("Canvas/Door"))->name, "Door");
  EXPECT_FALSE(scene->Find("Canvas/Label")->activeSelf());
  // A press on the slot plays the emitter through the trigger's binding.
  auto* steam = scene->Find("Canvas/Steam")->GetComponent<ParticleSystem>();
  EXPECT_FALSE(steam->isEmitting());
  events.TapObject(scene->Find("Canvas/Viewport/Strip/Slot0"));
  EXPECT_TRUE(steam->isEmitting());
  // The shade's group lets taps through to nothing.
  EXPECT_EQ(events.TapObject(scene->Find("Canvas/Dim/Shade")), nullptr);
}

TEST_F(UiSceneDataTest, ABadMemberNameIsReportedWithFileObjectAndField) {
  auto result = SceneLoader::LoadSceneText(
      R"({ "name": "Bad", "objects": [ { "name": "Canvas", "children": [ { "name": "Label",
           "components": [ { "type": "Text", "alignment": "Middle" } ] } ] } ] })",
      "bad.json");
  ASSERT_EQ(result.problems.size(), 1u);
  const std::string& p = result.problems[0];
  EXPECT_NE(p.find("bad.json"), std::string::npos) << p;
  EXPECT_NE(p.find("Canvas/Label"), std::string::npos) << p;
  EXPECT_NE(p.find("alignment"), std::string::npos) << p;
  EXPECT_NE(p.find("MiddleCenter"), std::string::npos) << p;  // the members it could have been
}

}  // namespace
}  // namespace engine
