// The hint demonstrations as a player sees them: the fixture scene tests/fixtures/hint_demos/ (four
// puzzle views, a plain view, an item, six tile buttons, the templates as scene data) gets six
// tiles built by the demonstration functions, photographed mid-demonstration by the software back
// end into out/hint_demos/. A few pixels are checked; the pictures are for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/data/asset_cache.h"
#include "engine/data/assets.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/log.h"
#include "engine/render/render_backend.h"
#include "engine/time/frame_loop.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_renderer.h"
#include "game/hints/hint_animations.h"
#include "game/hints/hint_answer_demo.h"
#include "game/hints/hint_item_tile.h"
#include "game/hints/hint_tile_kit.h"

namespace {

using engine::GameObject;
using engine::Vec2;

std::shared_ptr<engine::Sprite> Art(const std::string& name) {
  std::string error;
  auto sprite = engine::Sprite::LoadAsset("art/" + name, error);
  EXPECT_TRUE(sprite) << error;
  return sprite;
}

class HintDemoShots : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcess();
    engine::Time::Reset();
    engine::Log::Clear();
    previousRoot_ = engine::Assets::ContentRoot();
    engine::Assets::SetContentRoot(ESCAPE_TEST_FIXTURES "/hint_demos/content");
    engine::AssetCache::Clear();
    std::vector<std::string> problems;
    scene = engine::SceneLoader::LoadScene("scenes/hint_demos.json", 0, problems);
    for (const auto& p : problems) ADD_FAILURE() << p;
    ASSERT_TRUE(scene);
    engine::Scene::SetActive(scene.get());
    std::string error;
    backend = engine::RenderBackend::CreateSoftware(1080, 1920, error);
    ASSERT_TRUE(backend) << error;

    kit.imageTemplate = Find("Hint/Templates/Image");
    kit.roundedImageTemplate = Find("Hint/Templates/RoundedImage");
    kit.patternAnswerHand = Find("Hint/Templates/PatternHand");
    kit.hintMaskSprite = Art("tile_mask.svg");
    kit.hintImage = Find("Hint/HintImage");
    for (int i = 0; i < 6; ++i) kit.hintButtons.push_back(Find("Hint/Buttons/Button" + std::to_string(i)));
    kit.back1 = Find("CanvasGame/Room/Lamps");
    kit.itemInputs = Find("CanvasGame/ItemInputs");
    Frame();
  }
  void TearDown() override {
    engine::TweenManager::Main().Clear();
    engine::RoutineScheduler::Main().Clear();
    engine::Scene::SetActive(nullptr);
    scene.reset();
    engine::Assets::SetContentRoot(previousRoot_);
    engine::AssetCache::Clear();
    engine::ResetProcess();
  }

  GameObject* Find(const std::string& path) {
    GameObject* o = scene->Find(path);
    EXPECT_TRUE(o) << path;
    return o;
  }
  void Frame() {
    loop.Step(1.0 / 60);
    engine::LayoutSystem::Run(*scene);
  }
  void Seconds(double seconds) {
    const double until = engine::Time::time + seconds - 1e-6;
    while (engine::Time::time < until) Frame();
  }

  // A masked tile over button i with a copy of `view` scaled into it, as the hint dialog lays a
  // picture tile; returns the copy.
  GameObject* PictureTile(int i, const std::string& view) {
    GameObject* button = kit.hintButtons[size_t(i)].Get();
    GameObject* tile = scene->Clone(*kit.imageTemplate, kit.hintImage.Get());
    tile->name = "HintMask";
    tile->SetActive(true);
    tile->transform.sizeDelta = button->transform.RectSize();
    tile->transform.SetPosition(button->transform.position());
    tile->GetComponent<engine::Image>()->sprite = kit.hintMaskSprite;
    tile->AddComponent<engine::Mask>();
    GameObject* copy = scene->Clone(*Find("CanvasGame/Room/" + view), tile);
    const float ratio = button->transform.RectSize().x / kit.back1->transform.RectSize().x;
    copy->transform.SetLocalPosition({0, 0, 0});
    copy->transform.localScale = copy->transform.localScale * ratio;
    return copy;
  }
  // The demonstration of the puzzle in a picture tile.
  GameObject* AnswerTile(int i, const std::string& view) {
    GameObject* puzzle = PictureTile(i, view)->GetChild(0);
    answers.push_back(engine::Sequence::Create());
    SetAnswer(kit, *puzzle, answers.back());
    return puzzle;
  }

  engine::Bitmap Shot(const std::string& name) {
    engine::DrawList list;
    renderer.Build(*scene, list);
    backend->Render(list);  // once for the pictures to be made at their size, once to show them
    renderer.Build(*scene, list);
    backend->Render(list);
    std::string error;
    EXPECT_TRUE(backend->SaveScreenshot(ESCAPE_SOURCE_DIR "/out/hint_demos/" + name + ".png", error)) << error;
    return backend->CaptureFrame(error);
  }
  // The frame's pixel at a canvas point, as 0xRRGGBB.
  static uint32_t At(const engine::Bitmap& frame, Vec2 canvas) {
    return frame.At(int(canvas.x), 1919 - int(canvas.y)) & 0xFFFFFFu;
  }
  static bool Near(uint32_t rgb, uint32_t want) {
    for (int shift : {0, 8, 16})
      if (std::abs(int((rgb >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 2) return false;
    return true;
  }

  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<engine::RenderBackend> backend;
  engine::UiRenderer renderer;
  engine::FrameLoop loop;
  HintTileKit kit;
  HintAnimations anims;
  std::vector<engine::Sequence> answers;

 private:
  std::string previousRoot_;
};

TEST_F(HintDemoShots, SixTilesMidDemonstration) {
  AnswerTile(0, "Lamps");
  GameObject* dial = AnswerTile(1, "Dial");
  GameObject* lights = AnswerTile(2, "Lights");
  AnswerTile(3, "Lock");

  Item towel(Item::Name::towel, Art("towel.svg"), nullptr,
             {{Art("towel_folded.svg"), {}, {}}, {Art("towel_open.svg"), {}, {}}});
  GameObject* itemTile = HintItem(kit, anims, towel, 2, 4, 20, -10, {Find("CanvasGame/ItemInputs/TowelHand")}, nullptr);
  ASSERT_TRUE(itemTile);
  GameObject* shelf = PictureTile(5, "Shelf");
  Item key(Item::Name::key, Art("key.svg"), nullptr, {});
  GameObject* badge = SetUseItem(kit, anims, *shelf->parent(), key);
  ASSERT_TRUE(badge);
  anims.Restart(kit.hintImage.Get());
  for (const auto& entry : engine::Log::Entries()) EXPECT_NE(entry.level, engine::Log::Level::Error) << entry.text;

  Seconds(1.0);  // light 3 lit, the pattern hand faded in on its first circle
  const engine::Bitmap early = Shot("hint_demos_1s");
  const Vec2 light3 =
      Vec2{lights->Find("B3/Light")->transform.position().x, lights->Find("B3/Light")->transform.position().y};
  const Vec2 light1 =
      Vec2{lights->Find("B1/Light")->transform.position().x, lights->Find("B1/Light")->transform.position().y};
  EXPECT_NE(At(early, light3), At(early, light1));
  EXPECT_FLOAT_EQ(dial->Find("Arrow")->transform.localRotation(), -300);

  Seconds(1.4);  // light 1 fading out, the hand between circles 4 and 0
  const engine::Bitmap late = Shot("hint_demos_2_4s");
  // The badge: a grey frame around a white face, its outer corner cut round.
  const auto corners = badge->transform.WorldCorners();
  const Vec2 topLeft = corners[1];
  const Vec2 size = badge->transform.RectSize();
  EXPECT_EQ(size, (Vec2{96, 96}));  // a fifth of the 480 wide tile
  const uint32_t edge = At(late, {topLeft.x + 1.5f, topLeft.y - size.y / 2});
  EXPECT_TRUE(Near(edge, 0x595959u)) << std::hex << edge;  // 0.35 grey
  const uint32_t face = At(late, {topLeft.x + 5, topLeft.y - size.y / 2});
  EXPECT_TRUE(Near(face, 0xFFFFFFu)) << std::hex << face;
  const uint32_t corner = At(late, {topLeft.x + 1, topLeft.y - 1});
  EXPECT_FALSE(Near(corner, 0x595959u)) << std::hex << corner;
}

}  // namespace
