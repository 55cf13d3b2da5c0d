// Scene data with the engine's own components: real sprites, a button's bindings, the messages the
// asset loaders give.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/data/scene_loader.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/engine/data/data_test_support.h"

namespace engine::datatest {
namespace {

using EngineComponents = DataTest;

// One fixture covers asset sharing, a component reference and a bound click. The load's problems
// are reported before the roots are moved into the scene, so a refused file shows its messages
// ahead of the failed lookup.
TEST_F(EngineComponents, ImageAndButtonLoadWithSharedSpritesAndBindings) {
  SceneLoadResult result = SceneLoader::LoadSceneFile("cases/ui.json");
  for (auto& p : result.problems) ADD_FAILURE() << p;
  Scene scene("Ui");
  scene.AdoptAll(std::move(result.roots));
  GameObject* door = scene.Find("Canvas/Door");
  ASSERT_TRUE(door);
  auto* image = door->GetComponent<Image>();
  auto* picture = scene.Find("Canvas/Door/Picture")->GetComponent<Image>();
  ASSERT_TRUE(image->sprite);
  EXPECT_EQ(image->sprite, picture->sprite) << "one file, one sprite";
  EXPECT_EQ(image->sprite->NaturalSize(), (Vec2{100, 100}));
  auto* button = door->GetComponent<Button>();
  EXPECT_EQ(button->transition, Button::Transition::None);
  EXPECT_EQ(button->targetGraphic.Get(), image);

  // Drops whatever loading logged, so the comparison below sees the click alone.
  Log().clear();
  button->onClick.Invoke();
  EXPECT_EQ(Log(), std::vector<std::string>{"Door.Ping"});
  // The click also switches Picture off. That leaves no entry in the log, so it is checked on the
  // object.
  EXPECT_FALSE(picture->gameObject()->activeSelf());
}

// The two faults sit in different components, which shows that a failed sprite does not stop the
// button from being checked.
TEST_F(EngineComponents, MissingSpriteIsNamedWithTheFieldThatWantsIt) {
  SceneLoadResult result = SceneLoader::LoadSceneText(
      R"({ "objects": [ { "name": "Door", "components": [ { "type": "Image", "sprite": "art/drawer.svg" },
           { "type": "Button", "targetGraphic": ".#Text" } ] } ] })",
      "ui.json");
  ASSERT_EQ(result.problems.size(), 2u);
  // Just the start of the message and the asset path are compared; the wording between them stays
  // free.
  EXPECT_EQ(result.problems[0].rfind("ui.json: Door #Image field \"sprite\": ", 0), 0u) << result.problems[0];
  EXPECT_NE(result.problems[0].find("art/drawer.svg"), std::string::npos) << result.problems[0];
  EXPECT_EQ(result.problems[1], "ui.json: Door #Button field \"targetGraphic\": no Text component at \".\"");
}

}  // namespace
}  // namespace engine::datatest
