// TextRenderer: sets UTF-8 text into a rectangle and adds one quad per line to a draw list.
//
// Lines are rasterised white at the draw list's pixel scale (sharp in a big window) and tinted by
// the quad colour, so a colour or alpha tween renders nothing new. Whole layouts are cached by
// text, face, pixel size, line spacing and wrap width: a steady frame looks one up and allocates
// nothing. Layouts unused for KEEP_UNUSED_FRAMES frames are dropped by BeginFrame.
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

  TextRenderer();                            // with a font library of its own
  explicit TextRenderer(FontLibrary& fonts);  // sharing one
  ~TextRenderer();

  // Sets `text` inside `rect` (in the object's local units; `toCanvas` maps them to the canvas)
  // with `style`, tinted `color`. Lines overflowing the rectangle vertically are still drawn.
  void Draw(DrawList& list, std::string_view text, const TextStyle& style, const Affine2D& toCanvas,
            const Rect& rect, Color color);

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
    std::shared_ptr<Sprite> sprite;  // null for an empty line
    int width = 0, height = 0, top = 0;  // pixels; top from the top of the block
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

  const Layout* Acquire(std::string_view text, const TextStyle& style, float wrapWidthCanvas, float pixelScale);
  void Build(Layout& layout);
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
