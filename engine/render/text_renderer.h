// TextRenderer: sets UTF-8 text into a rectangle and adds one quad per line to a draw list.
//
// Lines are rasterised white at the draw list's pixel scale (sharp in a big window) and tinted by
// the quad colour, so a colour or alpha tween renders nothing new. Whole layouts are cached by
// text, face, pixel size, line spacing and wrap width: a steady frame looks one up and allocates
// nothing. Layouts unused for KEEP_UNUSED_FRAMES frames are dropped by BeginFrame.
//
// Laying out measures; only drawing rasterises, and only what lies within OVERFLOW_MARGIN pixels
// of the rectangle: a line reaching further is rasterised in part, lines further above or below
// not at all. So a text of any length costs memory in proportion to its rectangle.
//
// The object's own scale does not change the raster size (a scale tween would otherwise re-render
// text every frame); text is sharp at scale 1.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font_library.h"
#include "engine/render/rect.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_style.h"

namespace engine {

class DrawList;
class Sprite;

class TextRenderer {
 public:
  static constexpr uint64_t KEEP_UNUSED_FRAMES = 120;
  static constexpr size_t MAX_LAYOUTS = 4096;
  // How far (output pixels) text overflowing its rectangle is still drawn.
  static constexpr int OVERFLOW_MARGIN = 1024;

  TextRenderer();                             // with a font library of its own
  explicit TextRenderer(FontLibrary& fonts);  // sharing one
  ~TextRenderer();

  // Sets `text` inside `rect` (in the object's local units; `toCanvas` maps them to the canvas)
  // with `style`, tinted `color`. Overflowing lines are drawn up to OVERFLOW_MARGIN beyond it.
  void Draw(DrawList& list, std::string_view text, const TextStyle& style, const Affine2D& toCanvas, const Rect& rect,
            Color color);

  // The size the text takes in canvas units when wrapped to `width` (<= 0: no wrapping) at
  // `pixelScale` output pixels per canvas unit.
  Vec2 Measure(std::string_view text, const TextStyle& style, float width, float pixelScale);
  // How many lines the text takes under the same conditions.
  int LineCount(std::string_view text, const TextStyle& style, float width, float pixelScale);

  // Once per frame: ages the cache.
  void BeginFrame();

  FontLibrary& fonts() { return *fonts_; }
  size_t CachedLayoutCount() const { return layouts_.size(); }
  uint64_t RenderedLineCount() const { return renderedLines_; }
  // The last font problem (also logged once); empty when all is well.
  const std::string& lastError() const { return lastError_; }

 private:
  struct Line {
    size_t begin = 0, end = 0;           // bytes of the layout's text
    int width = 0, height = 0, top = 0;  // pixels; top from the top of the block
    // What has been rasterised: bytes [rasterBegin, rasterEnd) of the line, its left edge
    // rasterLeft pixels from the line's. Null until a draw needs it, and for an empty line.
    std::shared_ptr<Sprite> sprite;
    size_t rasterBegin = 0, rasterEnd = 0;
    int rasterLeft = 0;
  };
  struct Layout {
    std::string text;
    int pixelSize = 0;
    TextLanguage language = TextLanguage::English;
    float lineSpacing = 1;
    int wrapWidth = 0;
    bool ok = false;
    std::vector<Line> lines;
    int width = 0, height = 0;  // pixels
    uint64_t lastUsed = 0;
  };

  Layout* Acquire(std::string_view text, const TextStyle& style, float wrapWidthCanvas, float pixelScale);
  void Build(Layout& layout);
  // Rasterises the part of `line` between pixels x0 and x1 of it (whole code points covering them),
  // unless that part is the one already rasterised.
  void Rasterise(const Layout& layout, Line& line, float x0, float x1);
  float MeasurePiece(TTF_Font* font, std::string_view piece);
  void Report(const std::string& error);

  std::unique_ptr<FontLibrary> ownFonts_;
  FontLibrary* fonts_;
  std::unordered_map<uint64_t, Layout> layouts_;
  std::vector<TextLineSpan> spans_;
  std::string scratch_;
  uint64_t frame_ = 0;
  uint64_t renderedLines_ = 0;
  std::string lastError_;
};

}  // namespace engine
