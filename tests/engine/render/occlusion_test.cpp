// Quads under opaque quads are not drawn; these frames show that nothing that would be seen is
// left out: a quad stays drawn where a translucent, transparent-edged, clipped, turned or
// one-pixel-short quad lies over it, or two quads over it leave a gap.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/detail/software_backend.h"
#include "render_test_support.h"

namespace engine {
namespace {

using test::LoadFixture;

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

TEST(HiddenQuads, OnlyWhatOpaqueQuadsCoverWholeIsLeftOut) {
  std::string error;
  auto backend = SoftwareBackend::Create(1080, 1920, error);
  ASSERT_TRUE(backend) << error;
  auto star = LoadFixture("star.svg");
  const Rect below{100, 100, 300, 300};
  struct Over {
    Rect rect;
    Color color = BLUE;
    float turn = 0;  // degrees
    bool clipLeftHalf = false;
  };
  struct Case {
    const char* name;
    std::vector<Over> over;
    bool starOver = false;
    Vec2 probe;  // canvas point
    bool redShows;
  };
  const Case cases[] = {
      {"covered whole", {{below}}, false, {200, 200}, false},
      {"covered by two halves that meet",
       {{{100, 100, 200, 300}}, {{200, 100, 300, 300}}},
       false,
       {200.5f, 200},
       false},
      {"translucent over", {{below, {0, 0, 1, 0.5f}}}, false, {200, 200}, true},
      {"one pixel short", {{{100, 100, 299, 300}}}, false, {299.5f, 200}, true},
      {"two halves with a gap", {{{100, 100, 199, 300}}, {{201, 100, 300, 300}}}, false, {200, 200}, true},
      {"clipped to its left half", {{{0, 0, 1080, 1920}, BLUE, 0, true}}, false, {250, 200}, true},
      {"turned a little", {{below, BLUE, 10}}, false, {102, 102}, true},
      {"a star's transparent corner", {}, true, {105, 295}, true},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.AddRect({}, below, RED);
    for (const Over& o : c.over) {
      if (o.clipLeftHalf) list.PushClip({0, 0, 200, 1920});
      Vec2 centre{(o.rect.xMin + o.rect.xMax) / 2, (o.rect.yMin + o.rect.yMax) / 2};
      Rect local{o.rect.xMin - centre.x, o.rect.yMin - centre.y, o.rect.xMax - centre.x, o.rect.yMax - centre.y};
      list.AddRect(Affine2D::TRS(centre, o.turn, {1, 1}), local, o.color);
      if (o.clipLeftHalf) list.PopClip();
    }
    if (c.starOver) list.AddRect({}, below, Color::White(), star);
    backend->Render(list);
    Bitmap frame = backend->CaptureFrame(error);
    ASSERT_FALSE(frame.empty()) << error;
    uint32_t pixel = frame.At(int(c.probe.x), 1920 - 1 - int(c.probe.y));
    int red = int(pixel >> 16 & 0xFF);
    if (c.redShows) EXPECT_GT(red, 100) << c.name;
    else EXPECT_EQ(red, 0) << c.name;
  }
}

}  // namespace
}  // namespace engine
