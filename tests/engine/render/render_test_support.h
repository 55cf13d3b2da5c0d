// Shared by the render tests: the fixture content root, the golden scene and pixel comparisons.
#pragma once

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/data/assets.h"
#include "engine/render/detail/sdl_handles.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/text_renderer.h"

namespace engine::test {

inline std::string RenderFixtures() { return std::string(ESCAPE_TEST_FIXTURES) + "/render"; }

inline std::shared_ptr<Sprite> LoadFixture(const std::string& name) {
  Assets::SetContentRoot(RenderFixtures());
  std::string error;
  auto sprite = Sprite::LoadAsset(name, error);
  EXPECT_TRUE(sprite) << error;
  return sprite;
}

inline Rect Centered(Vec2 size) { return {-size.x / 2, -size.y / 2, size.x / 2, size.y / 2}; }

struct GoldenLine {
  const char* text;
  TextLanguage language;
  Color color;
};

// One line per language, top of the canvas, each in its own face.
inline constexpr std::array<GoldenLine, 5> GOLDEN_LINES = {{
    {"\xE8\x84\xB1\xE5\x87\xBA\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0",
     TextLanguage::Japanese,
     {1, 1, 1, 1}},  // 脱出ゲーム
    {"Escape", TextLanguage::English, {1, 0.85f, 0.4f, 1}},
    {"\xEB\xB0\xA9\xED\x83\x88\xEC\xB6\x9C", TextLanguage::Korean, {0.6f, 0.9f, 1, 1}},  // 방탈출
    {"\xE5\xAF\x86\xE5\xAE\xA4\xE9\x80\x83\xE8\x84\xB1",
     TextLanguage::ChineseSimplified,
     {0.7f, 1, 0.7f, 1}},  // 密室逃脱
    {"\xE5\xAF\x86\xE5\xAE\xA4\xE9\x80\x83\xE8\x84\xAB",
     TextLanguage::ChineseTraditional,
     {1, 0.7f, 0.8f, 1}},  // 密室逃脫
}};
inline constexpr float GOLDEN_LINE_TOP = 1880;
inline constexpr float GOLDEN_LINE_HEIGHT = 110;
inline constexpr float GOLDEN_FONT_SIZE = 80;

// The canvas rectangle golden line `i` is set in.
inline Rect GoldenLineRect(size_t i) {
  float top = GOLDEN_LINE_TOP - i * GOLDEN_LINE_HEIGHT;
  return {80, top - GOLDEN_LINE_HEIGHT, 1000, top};
}

struct GoldenAssets {
  std::shared_ptr<Sprite> circle = LoadFixture("circle.svg");
  std::shared_ptr<Sprite> star = LoadFixture("star.svg");
  std::shared_ptr<Sprite> arrow = LoadFixture("arrow.svg");
  std::shared_ptr<Sprite> panel = LoadFixture("panel.svg");
};

inline constexpr Color GOLDEN_BACKGROUND{0.12f, 0.16f, 0.22f, 1};

// Everything the back ends must draw alike: vector shapes, a rotated and a mirrored sprite,
// translucency, a clip cutting a sprite, nested clips, and text in all five languages.
// Allocation-free once the assets and text are cached, so the steady-frame test can use it.
inline void BuildGoldenScene(DrawList& list, const GoldenAssets& assets, TextRenderer& text) {
  const Affine2D identity;
  list.AddRect(identity, {0, 0, 1080, 1920}, GOLDEN_BACKGROUND);

  for (size_t i = 0; i < GOLDEN_LINES.size(); ++i) {
    TextStyle style;
    style.fontSize = GOLDEN_FONT_SIZE;
    style.language = GOLDEN_LINES[i].language;
    style.alignment = i % 2 == 0 ? TextAlignment::MiddleLeft : TextAlignment::MiddleRight;
    text.Draw(list, GOLDEN_LINES[i].text, style, identity, GoldenLineRect(i), GOLDEN_LINES[i].color);
  }

  list.AddRect(Affine2D::TRS({200, 1150}, 0, {1, 1}), Centered({200, 200}), Color::White(), assets.circle);
  list.AddRect(Affine2D::TRS({540, 1150}, 0, {1, 1}), Centered({240, 240}), Color::White(), assets.star);
  list.AddRect(Affine2D::TRS({880, 1150}, 0, {1, 1}), Centered({300, 200}), Color::White(), assets.panel);

  list.AddRect(Affine2D::TRS({300, 820}, 30, {1, 1}), Centered({320, 160}), Color::White(), assets.arrow);
  list.AddRect(Affine2D::TRS({780, 820}, 0, {-1, 1}), Centered({320, 160}), Color::White(), assets.arrow);

  // Translucent star over an opaque square; a tinted half-transparent flat quad over both.
  list.AddRect(identity, {400, 380, 640, 620}, {0.95f, 0.95f, 0.95f, 1});
  list.AddRect(Affine2D::TRS({560, 500}, 0, {1, 1}), Centered({240, 240}), {1, 1, 1, 0.5f}, assets.star);
  list.AddRect(identity, {600, 340, 760, 460}, {0.2f, 0.4f, 1, 0.5f});

  // A panel cut by a clip, and a circle inside a nested clip that narrows it further.
  list.PushClip({60, 80, 360, 300});
  list.AddRect(Affine2D::TRS({260, 240}, 0, {1, 1}), Centered({450, 300}), Color::White(), assets.panel);
  list.PushClip({800, 0, 1080, 200});  // intersects to nothing: the circle below must not show
  list.AddRect(Affine2D::TRS({900, 120}, 0, {1, 1}), Centered({150, 150}), Color::White(), assets.circle);
  list.PopClip();
  list.PushClip({60, 80, 200, 180});
  list.AddRect(Affine2D::TRS({200, 130}, 0, {1, 1}), Centered({160, 160}), Color::White(), assets.circle);
  list.PopClip();
  list.PopClip();
  list.AddRect(Affine2D::TRS({880, 220}, -15, {1.2f, 0.8f}), Centered({200, 200}), {1, 1, 1, 0.8f}, assets.circle);
}

// Channels 0..255 of an ARGB pixel.
inline std::array<int, 4> Channels(Uint32 argb) {
  return {static_cast<int>(argb >> 24 & 0xFF), static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF),
          static_cast<int>(argb & 0xFF)};
}

inline int PixelDifference(Uint32 a, Uint32 b) {
  auto ca = Channels(a), cb = Channels(b);
  int worst = 0;
  for (int i = 0; i < 4; ++i) worst = std::max(worst, std::abs(ca[i] - cb[i]));
  return worst;
}

struct Comparison {
  bool sameSize = false;
  int differing = 0;  // pixels whose worst channel differs by more than the tolerance
  int worst = 0;
};

inline Comparison Compare(const Bitmap& a, const Bitmap& b, int tolerance) {
  Comparison result;
  result.sameSize = !a.empty() && a.width() == b.width() && a.height() == b.height();
  if (!result.sameSize) return result;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      int d = PixelDifference(a.At(x, y), b.At(x, y));
      result.worst = std::max(result.worst, d);
      if (d > tolerance) ++result.differing;
    }
  }
  return result;
}

// Pixels in [x0, x1) x [y0, y1) (surface coordinates, y down) that differ from `background`.
inline int InkPixels(const Bitmap& s, int x0, int y0, int x1, int y1, Uint32 background) {
  int ink = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, s.height()); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, s.width()); ++x) ink += PixelDifference(s.At(x, y), background) > 40;
  }
  return ink;
}

// A PNG file's pixels; empty when it cannot be read.
inline Bitmap LoadPng(const std::string& path) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  return ToBitmap(loaded.get());
}

inline bool SavePng(const Bitmap& pixels, const std::string& path) {
  SurfacePtr surface = SurfaceOver(pixels);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

inline bool UpdateGoldens() {
  const char* flag = std::getenv("ESCAPE_UPDATE_GOLDENS");
  return flag && *flag && std::string_view(flag) != "0";
}

}  // namespace engine::test
