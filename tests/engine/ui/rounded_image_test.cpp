// RoundedImage: the settings it clamps, the shape it draws (flat and with a sprite, through the
// software back end), and its fields as scene data.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/data/scene_loader.h"
#include "engine/render/detail/software_backend.h"
#include "engine/render/sprite.h"
#include "engine/ui/rounded_image.h"
#include "engine/ui/ui_renderer.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using test::AddBox;
using test::AddCanvas;

TEST(RoundedImage, SettingsOutOfRangeAreClampedWhereTheyAreDrawn) {
  struct Case {
    float radius;
    int segments;
    Vec2 size;
    float drawnRadius;
    int drawnSegments;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {10, 20, {100, 100}, 10, 20},  // in range: as set
      {30, 0, {40, 100}, 20, 1},     // half the shorter side; at least one segment
      {-5, 21, {100, 100}, 0, 20},   // no negative radius; at most twenty segments
      {nan, -3, {100, 100}, 0, 1},   // a NaN from data draws square corners
      {10, 5, {0, 50}, 0, 5},        // an empty rectangle has no room for a corner
  };
  for (const Case& c : cases) {
    RoundedImage image;
    image.SetCorners(c.radius, c.segments);
    EXPECT_EQ(image.DrawnRadius(c.size), c.drawnRadius) << c.radius << " on " << c.size.x << "x" << c.size.y;
    EXPECT_EQ(image.DrawnSegments(), c.drawnSegments) << c.segments;
    if (!std::isnan(c.radius)) {
      EXPECT_EQ(image.cornerRadius, c.radius);  // the field keeps what data set
    }
  }
}

class RoundedImageDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    backend = SoftwareBackend::Create(1080, 1920, error);
    ASSERT_TRUE(backend) << error;
    GameObject* canvas = AddCanvas(scene, "Canvas");
    image = AddBox(scene, canvas, "Badge", {0, 0}, {400, 200})->AddComponent<RoundedImage>();
    image->color = {1, 0, 0, 1};
    image->SetCorners(60, 20);
  }
  // The frame's pixel at canvas point `p` (y up, as the canvas counts).
  uint32_t At(Vec2 p) {
    renderer.Build(scene, list);
    backend->Render(list);
    std::string error;
    frame = backend->CaptureFrame(error);
    return frame.At(static_cast<int>(p.x), 1919 - static_cast<int>(p.y));
  }
  static bool Red(uint32_t argb) { return (argb & 0x00FF0000u) > 0x00C00000u && (argb & 0x0000FF00u) < 0x4000u; }

  // The image spans x 340..740 and y 860..1060 on the canvas.
  static constexpr Vec2 TOP_LEFT{340, 1060};
  Scene scene;
  UiRenderer renderer;
  DrawList list;
  std::unique_ptr<SoftwareBackend> backend;
  Bitmap frame;
  RoundedImage* image = nullptr;
};

TEST_F(RoundedImageDrawTest, CornersAreCutOnTheArcAndTheRestIsFilled) {
  // Just inside the rectangle's corner lies outside the arc; the arc's own inner side and the
  // middle of each edge are filled. 60 units from each side, 45 degrees round: 60 - 42.4 = 17.6.
  struct Probe {
    Vec2 offset;  // from the top-left corner, x right, y down
    bool filled;
  };
  const Probe probes[] = {{{3, 3}, false},    {{15, 15}, false},   {{22, 22}, true},   {{200, 2}, true},
                          {{2, 100}, true},   {{397, 197}, false}, {{385, 15}, false}, {{15, 185}, false},
                          {{200, 100}, true}, {{378, 178}, true}};
  for (const Probe& p : probes) {
    uint32_t pixel = At({TOP_LEFT.x + p.offset.x, TOP_LEFT.y - p.offset.y});
    EXPECT_EQ(Red(pixel), p.filled) << "at (" << p.offset.x << ", " << p.offset.y << "): " << std::hex << pixel;
  }
  // A fan from the centre: one triangle per segment of each corner and one per straight side.
  EXPECT_EQ(list.size(), 84u);

  image->SetCorners(0, 20);
  EXPECT_TRUE(Red(At({TOP_LEFT.x + 1, TOP_LEFT.y - 1})));
  EXPECT_EQ(list.size(), 1u);
}

TEST_F(RoundedImageDrawTest, ASpriteIsCutIntoPiecesThatAllAskForTheWholePicture) {
  // The back ends size a sprite's texture from each quad's width over its UV width; pieces that
  // asked for different sizes would rasterise the picture once per piece. Only float rounding of
  // the narrowest pieces may differ.
  Bitmap white(64, 64);
  white.Fill(0xFFFFFFFFu);
  image->sprite = Sprite::FromBitmap(std::move(white));
  image->color = {1, 0, 0, 1};
  EXPECT_FALSE(Red(At({TOP_LEFT.x + 3, TOP_LEFT.y - 3})));
  EXPECT_TRUE(Red(At({TOP_LEFT.x + 200, TOP_LEFT.y - 100})));
  ASSERT_EQ(list.size(), 41u);
  float covered = 0;
  for (const DrawCommand& c : list.commands()) {
    const float width = c.corners[3].x - c.corners[0].x, height = c.corners[1].y - c.corners[0].y;
    EXPECT_FLOAT_EQ(c.corners[0].y, c.corners[3].y);  // upright rectangles
    EXPECT_NEAR(width / c.uv.Width(), 400, 0.05f);
    EXPECT_NEAR(height / c.uv.Height(), 200, 0.05f);
    covered += c.uv.Width();
  }
  EXPECT_NEAR(covered, 1, 1e-4f);  // side by side, they span the picture once
}

// A sheet for the eye (out/rounded_image/settings.png): radius 0, one segment, three, twenty, a
// radius beyond half the side, a sprite, and a turned and half-transparent badge.
TEST_F(RoundedImageDrawTest, ASheetOfSettingsIsWrittenForTheEye) {
  struct Sample {
    float radius;
    int segments;
    bool sprite;
    float degrees;
    float alpha;
  };
  const Sample samples[] = {{0, 5, false, 0, 1},     {60, 1, false, 0, 1},   {60, 3, false, 0, 1},
                            {60, 20, false, 0, 1},   {500, 20, false, 0, 1}, {60, 20, true, 0, 1},
                            {40, 8, false, 30, 0.5f}};
  GameObject* canvas = image->gameObject()->parent();
  image->gameObject()->SetActive(false);
  for (size_t i = 0; i < std::size(samples); ++i) {
    const Sample& s = samples[i];
    GameObject* o = AddBox(scene, canvas, "Sample" + std::to_string(i),
                           {i % 2 ? 250.0f : -250.0f, 700.0f - 400.0f * float(i / 2)}, {400, 240});
    o->transform.SetLocalRotation(s.degrees);
    auto* sample = o->AddComponent<RoundedImage>();
    sample->SetCorners(s.radius, s.segments);
    sample->color = {0.35f, 0.55f, 0.8f, s.alpha};
    if (s.sprite) {
      Bitmap stripes(64, 64);
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) stripes.Set(x, y, (x / 8 + y / 8) % 2 ? 0xFFFFFFFFu : 0xFFE0A040u);
      sample->sprite = Sprite::FromBitmap(std::move(stripes));
      sample->color = Color::White();
    }
  }
  renderer.Build(scene, list);
  backend->Render(list);
  std::string error;
  EXPECT_TRUE(backend->SaveScreenshot(ESCAPE_SOURCE_DIR "/out/rounded_image/settings.png", error)) << error;
}

TEST(RoundedImage, LoadsFromSceneDataByItsFields) {
  SceneLoadResult result = SceneLoader::LoadSceneText(R"({ "name": "Rounded", "objects": [
      { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Badge", "rect": { "size": [60, 60] },
          "components": [ { "type": "RoundedImage", "cornerRadius": 3.33, "cornerSegments": 12,
                            "color": [0.35, 0.35, 0.35, 1] } ] } ] } ] })",
                                                      "rounded.json");
  ASSERT_TRUE(result.ok()) << result.problems.front();
  auto* image = result.roots.front()->Find("Badge")->GetComponent<RoundedImage>();
  ASSERT_TRUE(image);
  EXPECT_FLOAT_EQ(image->cornerRadius, 3.33f);
  EXPECT_EQ(image->cornerSegments, 12);
  EXPECT_EQ(image->color, (Color{0.35f, 0.35f, 0.35f, 1}));
  // Code that looks for an Image finds it too (colour tweens, the tile's own checks).
  EXPECT_EQ(result.roots.front()->Find("Badge")->GetComponent<Image>(), image);
}

}  // namespace
}  // namespace engine
