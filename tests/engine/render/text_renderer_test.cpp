/*
 * Covers text from font faces to drawn quads: alignment, wrapping, matrices, pixel scale, the
 * caches and the reporting of a font that cannot be opened. Most tests draw into a DrawList and
 * inspect its quads without a back end, relying on each laid-out line becoming one quad, so the
 * list's size stands for the number of lines drawn. Only the comparison of faces renders real
 * frames. The cache tests call BeginFrame before each repeated Draw, since that call is what marks
 * the passing of frames.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "engine/render/detail/software_backend.h"
#include "render_test_support.h"

namespace engine {
namespace {

using test::GOLDEN_LINES;

TextStyle Style(TextAlignment alignment, TextLanguage language = TextLanguage::English, float size = 60) {
  TextStyle style;
  style.alignment = alignment;
  style.language = language;
  style.fontSize = size;
  return style;
}

// The canvas bounds of every quad in the list.
Rect Bounds(const DrawList& list) {
  // Starts inside out, so the first corner replaces all four sides. An empty list returns this
  // inverted rectangle, so callers check the list's size first.
  Rect r{1e9f, 1e9f, -1e9f, -1e9f};
  for (const auto& c : list.commands()) {
    for (Vec2 p : c.corners)
      r = {std::min(r.xMin, p.x), std::min(r.yMin, p.y), std::max(r.xMax, p.x), std::max(r.yMax, p.y)};
  }
  return r;
}

TEST(TextRenderer, AlignsTheBlockInItsRectangle) {
  TextRenderer text;
  const Rect box{100, 200, 1100, 700};
  struct Case {
    TextAlignment alignment;
    int column, row;  // 0 start, 1 centre, 2 end
  };
  // Rows count from the top, and canvas y points up, so row 0 is compared with yMax and row 2 with
  // yMin.
  const Case cases[] = {{TextAlignment::UpperLeft, 0, 0},  {TextAlignment::MiddleCenter, 1, 1},
                        {TextAlignment::LowerRight, 2, 2}, {TextAlignment::UpperRight, 2, 0},
                        {TextAlignment::LowerLeft, 0, 2},  {TextAlignment::MiddleLeft, 0, 1}};
  for (const Case& c : cases) {
    DrawList list;
    text.Draw(list, "Escape", Style(c.alignment), {}, box, Color::White());
    // A single quad means that the bounds below are those of the line itself.
    ASSERT_EQ(list.size(), 1u);
    Rect r = Bounds(list);
    SCOPED_TRACE(static_cast<int>(c.alignment));
    switch (c.column) {
      case 0: EXPECT_FLOAT_EQ(r.xMin, box.xMin); break;
      case 1: EXPECT_NEAR(r.Center().x, box.Center().x, 0.01); break;
      default: EXPECT_FLOAT_EQ(r.xMax, box.xMax); break;
    }
    switch (c.row) {
      case 0: EXPECT_FLOAT_EQ(r.yMax, box.yMax); break;
      case 1: EXPECT_NEAR(r.Center().y, box.Center().y, 0.01); break;
      default: EXPECT_FLOAT_EQ(r.yMin, box.yMin); break;
    }
  }
}

TEST(TextRenderer, FollowsTheObjectMatrix) {
  TextRenderer text;
  DrawList list;
  Rect local{-300, -50, 300, 50};
  text.Draw(list, "Escape", Style(TextAlignment::MiddleLeft), Affine2D::TRS({540, 960}, 90, {1, 1}), local,
            Color::White());
  ASSERT_EQ(list.size(), 1u);
  // Turned a quarter: the line's start (local left) is now at the bottom.
  Vec2 bottomLeft = list.commands()[0].corners[0];
  // A quarter turn maps local x to canvas y, so the line's start at local x = -300 lands at 960 -
  // 300 = 660.
  EXPECT_NEAR(bottomLeft.y, 960 - 300, 0.01);
}

TEST(TextRenderer, WrapsToTheRectangleWidth) {
  TextRenderer text;
  struct Case {
    const char* text;
    TextLanguage language;
  };
  const Case cases[] = {{"Find the key hidden somewhere in the classroom before the bell rings", TextLanguage::English},
                        {"教室のどこかに隠された鍵を見つけて脱出しよう", TextLanguage::Japanese},
                        {"在铃声响起之前找到藏在教室里的钥匙", TextLanguage::ChineseSimplified}};
  for (const Case& c : cases) {
    DrawList list;
    TextStyle style = Style(TextAlignment::UpperLeft, c.language, 48);
    const Rect box{0, 0, 420, 1000};
    text.Draw(list, c.text, style, {}, box, Color::White());
    EXPECT_GE(list.size(), 3u) << c.text;
    Rect r = Bounds(list);
    EXPECT_LE(r.xMax, box.xMax + 0.01f) << c.text;
    // The box is tall enough for every line to be drawn, so measuring and drawing must agree on
    // the count.
    EXPECT_EQ(text.LineCount(c.text, style, 420, 1), static_cast<int>(list.size()));
    // With wrapping off and no newline in the text, everything stays on one line.
    style.wrap = false;
    EXPECT_EQ(text.LineCount(c.text, style, 0, 1), 1);
  }
  TextStyle loose = Style(TextAlignment::UpperLeft);
  Vec2 single = text.Measure("a\nb", loose, 0, 1);
  loose.lineSpacing = 2;
  // Two lines have one gap between them. If only that gap doubles, the height goes from about 2 to
  // about 3 line heights, a ratio near 1.5, which is why the bound is 1.4 and not 2.
  Vec2 doubled = text.Measure("a\nb", loose, 0, 1);
  EXPECT_GT(doubled.y, single.y * 1.4f) << "line spacing scales the distance between lines";
}

TEST(TextRenderer, AVeryLongTextLaysOutAndDrawsOnlyNearItsRectangle) {
  // One 64k-character word, wrapped and unwrapped, aligned left, centred and right, and a long
  // ideographic run: each lays out, and what is rasterised stays near the rectangle.
  const std::string word(65536, 'm');
  std::string ideographs;
  // Each character takes three bytes in UTF-8, so this is 60000 bytes of text with no space in it.
  for (int i = 0; i < 20000; ++i) ideographs += "鍵";
  struct Case {
    const std::string* text;
    TextLanguage language;
    TextAlignment alignment;
    bool wrap;
  };
  const Case cases[] = {
      {&word, TextLanguage::English, TextAlignment::UpperLeft, true},
      {&word, TextLanguage::English, TextAlignment::MiddleCenter, false},
      {&word, TextLanguage::English, TextAlignment::LowerRight, false},
      {&ideographs, TextLanguage::Japanese, TextAlignment::MiddleCenter, true},
  };
  const Rect box{0, 0, 600, 400};
  const float reach = TextRenderer::OVERFLOW_MARGIN + 100;  // the margin and a glyph or two
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wrap ? "wrapped " : "unwrapped ") + (c.text == &word ? "word" : "ideographs"));
    // A new renderer for each case starts the count of rendered lines at zero, which the check
    // after measuring depends on.
    TextRenderer text;
    TextStyle style = Style(c.alignment, c.language, 40);
    style.wrap = c.wrap;
    int lines = text.LineCount(*c.text, style, c.wrap ? box.Width() : 0, 1);
    EXPECT_EQ(text.RenderedLineCount(), 0u) << "measuring rasterises nothing";
    // Ideographs are about as wide as the font size, so some 600 / 40 = 15 fit on a line and 20000
    // of them need over 1300 lines.
    if (c.wrap) EXPECT_GT(lines, 1000);
    else EXPECT_EQ(lines, 1);
    DrawList list;
    text.Draw(list, *c.text, style, {}, box, Color::White());
    ASSERT_GE(list.size(), 1u);
    // An upper bound on the lines near the box: its height plus the reach above and below, divided
    // as if lines were only 40 units apart, the font size. Far fewer than the thousands laid out
    // may be drawn.
    EXPECT_LE(list.size(), size_t((box.Height() + 2 * reach) / 40));
    Rect r = Bounds(list);
    EXPECT_GE(r.xMin, box.xMin - reach);
    EXPECT_LE(r.xMax, box.xMax + reach);
    EXPECT_GE(r.yMin, box.yMin - reach);
    EXPECT_LE(r.yMax, box.yMax + reach);
  }
}

TEST(TextRenderer, RasterisesAtThePixelScaleKeepingCanvasSize) {
  TextRenderer text;
  TextStyle style = Style(TextAlignment::UpperLeft);
  Vec2 atOne = text.Measure("Escape", style, 0, 1);
  Vec2 atTwo = text.Measure("Escape", style, 0, 2);
  // Canvas size should not depend on the pixel scale, but each raster size rounds its metrics to
  // whole pixels separately, hence the 5% leeway.
  EXPECT_NEAR(atTwo.x, atOne.x, atOne.x * 0.05f);
  DrawList big;
  // Set before Draw, because the list is what tells the renderer how many pixels a canvas unit
  // has.
  big.SetPixelScale(2);
  text.Draw(big, "Escape", style, {}, {0, 0, 1000, 200}, Color::White());
  ASSERT_EQ(big.size(), 1u);
  EXPECT_NEAR(big.commands()[0].sprite->pixels()->width(), atOne.x * 2, 4)
      << "twice the pixels for a window twice as big";
}

TEST(TextRenderer, SteadyTextRendersNothingNewAndColourChangesAreFree) {
  TextRenderer text;
  TextStyle style = Style(TextAlignment::UpperLeft, TextLanguage::Korean);
  DrawList list;
  text.Draw(list, "방탈출", style, {}, {0, 0, 800, 200}, Color::White());
  // The first Draw has filled the cache, so this count is the baseline for all that follows.
  uint64_t rendered = text.RenderedLineCount();
  for (int frame = 0; frame < 10; ++frame) {
    list.Clear();
    text.BeginFrame();
    // Both tint and alpha differ from the first Draw, and alpha changes on every pass from 0.1 up
    // to 1. The count stays put only if colour is applied to the quad and is not part of the
    // cached raster.
    text.Draw(list, "방탈출", style, {}, {0, 0, 800, 200}, {1, 0, 0, frame / 10.0f + 0.1f});
  }
  EXPECT_EQ(text.RenderedLineCount(), rendered);
  text.Draw(list, "방탈출!", style, {}, {0, 0, 800, 200}, Color::White());
  // One added character makes a different line, which is rendered once as a whole.
  EXPECT_EQ(text.RenderedLineCount(), rendered + 1);
}

TEST(TextRenderer, UnusedLayoutsAreDropped) {
  TextRenderer text;
  DrawList list;
  text.Draw(list, "Escape", Style(TextAlignment::UpperLeft), {}, {0, 0, 800, 200}, Color::White());
  text.Draw(list, "Exit", Style(TextAlignment::UpperLeft), {}, {0, 0, 800, 200}, Color::White());
  EXPECT_EQ(text.CachedLayoutCount(), 2u);
  // Runs 40 frames past the limit, so the test does not depend on the exact frame in which old
  // layouts are swept out. "Exit" is drawn in every frame and must survive, while "Escape" is
  // never drawn again.
  for (uint64_t frame = 0; frame < TextRenderer::KEEP_UNUSED_FRAMES + 40; ++frame) {
    text.BeginFrame();
    text.Draw(list, "Exit", Style(TextAlignment::UpperLeft), {}, {0, 0, 800, 200}, Color::White());
  }
  EXPECT_EQ(text.CachedLayoutCount(), 1u);
}

TEST(TextRenderer, EveryLanguageHasAllItsGlyphsInItsFace) {
  FontLibrary fonts;
  std::string error;
  for (const auto& line : GOLDEN_LINES)
    EXPECT_EQ(fonts.MissingGlyphs(line.text, line.language, error), 0) << line.text << error;

  // The check can fail: a Latin-only face has none of the CJK glyphs (they would draw as boxes).
  const char* latinOnly = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
  // Without this font the rest of the test is skipped; the glyph checks above have already run by
  // then.
  if (!std::filesystem::exists(latinOnly)) GTEST_SKIP() << latinOnly << " not installed";
  FontLibrary latin;
  latin.SetFontPath(latinOnly);
  for (const auto& line : GOLDEN_LINES) {
    // These are lower bounds: each CJK line must lack at least one glyph, while "Escape" need not
    // lack any.
    int expected = line.language == TextLanguage::English ? 0 : 1;
    // A single-face file: ask for its face 0 (the Japanese slot).
    EXPECT_GE(latin.MissingGlyphs(line.text, TextLanguage::Japanese, error), expected) << line.text << error;
  }
}

TEST(TextRenderer, OpenFacesStayBoundedAndAClosedSizeOpensAgainTheSame) {
  FontLibrary fonts;
  std::string error;
  ASSERT_NE(fonts.Get(TextLanguage::Korean, 20, error), nullptr) << error;
  // The height is kept, not the font pointer, because the loop below makes the library close this
  // font.
  const int height = TTF_FontHeight(fonts.Get(TextLanguage::Korean, 20, error));
  // Every size is a font of its own, so asking for twice the limit is sure to push out the Korean
  // one. The bound is checked after each opening, not just at the end.
  for (int size = 30; size < 30 + static_cast<int>(FontLibrary::MAX_OPEN_FONTS) * 2; ++size) {
    ASSERT_NE(fonts.Get(TextLanguage::Japanese, size, error), nullptr) << error;
    EXPECT_LE(fonts.OpenFonts(), FontLibrary::MAX_OPEN_FONTS);
  }
  // The Korean face at 20 was the least recently used, so it was closed; asked for again, it opens
  // as it was.
  TTF_Font* again = fonts.Get(TextLanguage::Korean, 20, error);
  ASSERT_NE(again, nullptr) << error;
  EXPECT_EQ(TTF_FontHeight(again), height);
  // Opening the Korean face again closed another one, so the library is full but not over its
  // limit.
  EXPECT_EQ(fonts.OpenFonts(), FontLibrary::MAX_OPEN_FONTS);
}

// One big character drawn in the face of `language`, captured.
Bitmap Glyph(TextRenderer& text, const char* utf8, TextLanguage language) {
  std::string error;
  // The frame is half the 1080 x 1920 canvas in each direction, so a font size of 600 units is
  // rasterised at about 300 pixels.
  auto backend = SoftwareBackend::Create(540, 960, error);
  DrawList list;
  list.SetPixelScale(backend->PixelScale());
  text.Draw(list, utf8, Style(TextAlignment::MiddleCenter, language, 600), {}, {0, 0, 1080, 1920}, Color::White());
  backend->Render(list);
  return backend->CaptureFrame(error);
}

TEST(TextRenderer, TheLanguagePicksTheFace) {
  // 次 is drawn differently in each of the four CJK faces.
  TextRenderer text;
  const char* NEXT = "\xE6\xAC\xA1";
  const TextLanguage faces[] = {TextLanguage::Japanese, TextLanguage::Korean, TextLanguage::ChineseSimplified,
                                TextLanguage::ChineseTraditional};
  Bitmap shots[4];
  for (int i = 0; i < 4; ++i) shots[i] = Glyph(text, NEXT, faces[i]);
  for (int i = 0; i < 4; ++i) {
    // Makes sure that a glyph was really drawn on the black frame before the shots are compared
    // with each other.
    EXPECT_GT(test::InkPixels(shots[i], 0, 0, 540, 960, 0xFF000000), 5000) << i;
    // Starting at i + 1 compares each of the six pairs once. The tolerance of 40 keeps faint
    // differences in edge smoothing from counting as a different shape.
    for (int j = i + 1; j < 4; ++j)
      EXPECT_GT(test::Compare(shots[i], shots[j], 40).differing, 1000) << i << " vs " << j;
  }
  // The same face drawn again must match exactly, which shows that the differences above come from
  // the faces and not from chance variation between renders.
  EXPECT_EQ(test::Compare(shots[0], Glyph(text, NEXT, faces[0]), 0).differing, 0);
  // English shares the Japanese face.
  EXPECT_EQ(test::Compare(shots[0], Glyph(text, NEXT, TextLanguage::English), 0).differing, 0);
}

TEST(TextRenderer, AMissingFontIsReportedByPathAndDrawsNothing) {
  FontLibrary fonts;
  fonts.SetFontPath("/nonexistent/fonts/NotoSansCJK-Regular.ttc");
  TextRenderer text(fonts);
  DrawList list;
  text.Draw(list, "Escape", Style(TextAlignment::UpperLeft), {}, {0, 0, 800, 200}, Color::White());
  // Draw does not return the failure: the list stays empty and the reason is read from lastError.
  EXPECT_TRUE(list.empty());
  EXPECT_NE(text.lastError().find("/nonexistent/fonts/NotoSansCJK-Regular.ttc"), std::string::npos) << text.lastError();
}

}  // namespace
}  // namespace engine
