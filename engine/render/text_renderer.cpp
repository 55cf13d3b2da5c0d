/*
 * Text goes in as UTF-8 and comes out as one textured quad per visible line. Draw, Measure and
 * LineCount all go through Acquire, which finds or builds a measured layout, so equal inputs get
 * equal line breaks in all three. A layout holds whole output pixels counted downwards from the
 * block's top; Draw turns them into canvas units with y upwards and has Rasterise make the sprites
 * it needs. The calls share the buffers spans_ and scratch_, so none may run while another is
 * using them. BeginFrame advances the frame number that Acquire stamps on layouts, and evicts by
 * it.
 */
#include "engine/render/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL_ttf.h>

#include "engine/render/detail/sdl_handles.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/utf8.h"

namespace engine {

namespace {

// FNV-1a over the value's eight bytes, lowest first. Each field takes the same number of steps, so
// neighbouring fields cannot run into one another.
uint64_t Mix(uint64_t hash, uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    hash ^= (value >> (i * 8)) & 0xFF;
    hash *= 1099511628211ull;
  }
  return hash;
}

// The hash only picks a slot. Acquire compares the real fields afterwards, so a collision costs a
// rebuild and never shows the wrong text.
uint64_t LayoutHash(std::string_view text, int pixelSize, TextLanguage language, float lineSpacing, int wrapWidth) {
  uint64_t hash = 14695981039346656037ull;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  uint32_t spacingBits;
  std::memcpy(&spacingBits, &lineSpacing, sizeof spacingBits);
  hash = Mix(hash, static_cast<uint64_t>(pixelSize));
  hash = Mix(hash, static_cast<uint64_t>(language));
  hash = Mix(hash, spacingBits);
  return Mix(hash, static_cast<uint64_t>(wrapWidth));
}

// Both rely on TextAlignment listing its values row by row in threes: MiddleRight is 5, so its
// column is 5 % 3 = 2 and its row 5 / 3 = 1.
int Column(TextAlignment a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAlignment a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

// fonts_ can read ownFonts_ here because the class declares ownFonts_ first, which makes it the
// first to be initialised.
TextRenderer::TextRenderer() : ownFonts_(std::make_unique<FontLibrary>()), fonts_(ownFonts_.get()) {}

// The caller's library must outlive this object: only a plain pointer is kept, and it is used
// again for each build and rasterisation.
TextRenderer::TextRenderer(FontLibrary& fonts) : fonts_(&fonts) {}

// Line sprites die before the font library that made them; nothing else to order.
TextRenderer::~TextRenderer() { layouts_.clear(); }

// Drops only a repeat of the message just before, so two errors that alternate are both logged
// each time.
void TextRenderer::Report(const std::string& error) {
  if (error == lastError_) return;
  lastError_ = error;
  SDL_LogError(SDL_LOG_CATEGORY_RENDER, "text: %s", error.c_str());
}

// Null for empty text or a size or scale that is not above zero; written as !(x > 0), the tests
// reject NaN too. A positive wrap width under one pixel becomes 1, since 0 would turn wrapping
// off. The pointer lasts until BeginFrame evicts the layout, but a later call with a colliding
// hash refills the same slot.
TextRenderer::Layout* TextRenderer::Acquire(std::string_view text, const TextStyle& style, float wrapWidthCanvas,
                                            float pixelScale) {
  if (text.empty() || !(style.fontSize > 0) || !(pixelScale > 0)) return nullptr;
  int pixelSize =
      std::clamp(static_cast<int>(std::lround(style.fontSize * pixelScale)), 1, FontLibrary::MAX_PIXEL_SIZE);
  // A few thousandths of a pixel of slack: a width that is exact in canvas units must not lose its
  // last pixel to rounding.
  int wrapWidth =
      wrapWidthCanvas > 0 ? std::max(1, static_cast<int>(std::floor(wrapWidthCanvas * pixelScale + 0.01f))) : 0;
  // Alignment and colour stay out of the key, as they do not affect line breaks or sizes; Draw
  // applies them afterwards.
  uint64_t hash = LayoutHash(text, pixelSize, style.language, style.lineSpacing, wrapWidth);
  auto it = layouts_.find(hash);
  if (it != layouts_.end()) {
    Layout& found = it->second;
    if (found.pixelSize == pixelSize && found.language == style.language && found.lineSpacing == style.lineSpacing &&
        found.wrapWidth == wrapWidth && found.text == text) {
      found.lastUsed = frame_;
      return &found;
    }
  } else {
    it = layouts_.emplace(hash, Layout{}).first;
  }
  // A new layout, or a different one whose hash collided: build into the slot.
  Layout& layout = it->second;
  layout = Layout{};
  layout.text.assign(text);
  layout.pixelSize = pixelSize;
  layout.language = style.language;
  layout.lineSpacing = style.lineSpacing;
  layout.wrapWidth = wrapWidth;
  layout.lastUsed = frame_;
  Build(layout);
  return &layout;
}

// SDL_ttf wants a terminated string and a view has no terminator, hence the copy; scratch_ keeps
// its capacity between calls.
float TextRenderer::MeasurePiece(TTF_Font* font, std::string_view piece) {
  scratch_.assign(piece);
  int width = 0;
  TTF_SizeUTF8(font, scratch_.c_str(), &width, nullptr);
  return static_cast<float>(width);
}

void TextRenderer::Build(Layout& layout) {
  std::string error;
  TTF_Font* font = fonts_->Get(layout.language, layout.pixelSize, error);
  if (!font) {
    // The layout stays cached with ok false, so the same request is not tried again until the
    // layout is evicted.
    Report(error);
    return;
  }
  BreakLines(
      layout.text, static_cast<float>(layout.wrapWidth),
      [&](std::string_view piece) { return MeasurePiece(font, piece); }, spans_);
  float lineSkip = TTF_FontLineSkip(font) * layout.lineSpacing;
  int fontHeight = TTF_FontHeight(font);
  layout.lines.reserve(spans_.size());
  for (size_t i = 0; i < spans_.size(); ++i) {
    Line line;
    line.begin = spans_[i].begin;
    line.end = spans_[i].end;
    // Rounds each multiple instead of adding up a rounded step, so errors do not build up: with a
    // skip of 57.2 the tops are 0, 57, 114 and 172, not 171.
    line.top = static_cast<int>(std::lround(i * lineSkip));
    line.height = fontHeight;
    // An empty line keeps width 0 but still counts towards the block's height.
    if (line.end > line.begin)
      line.width =
          static_cast<int>(MeasurePiece(font, std::string_view(layout.text).substr(line.begin, line.end - line.begin)));
    layout.width = std::max(layout.width, line.width);
    layout.height = std::max(layout.height, line.top + line.height);
    layout.lines.push_back(std::move(line));
  }
  layout.ok = true;
}

void TextRenderer::Rasterise(const Layout& layout, Line& line, float x0, float x1) {
  std::string error;
  TTF_Font* font = fonts_->Get(layout.language, layout.pixelSize, error);
  if (!font) {
    Report(error);
    return;
  }
  std::string_view text = std::string_view(layout.text).substr(line.begin, line.end - line.begin);
  size_t from = 0, to = text.size();
  int left = 0;
  // With characters 10 pixels wide, x0 = 25 and x1 = 47 select code points 2 to 4: the prefix of
  // 20 is the last not past x0, the prefix of 50 the first to reach x1, and left becomes 20.
  if (x0 > 0 || x1 < line.width) {
    // Only a line far wider than its rectangle gets here: find the code points covering
    // [x0, x1] by the widths of prefixes, O(log n) measures of the line.
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); DecodeUtf8(text, at)) starts.push_back(at);
    starts.push_back(text.size());
    auto prefix = [&](size_t index) { return MeasurePiece(font, text.substr(0, starts[index])); };
    const size_t last = starts.size() - 1;
    size_t lo = 0, hi = last;  // the last code point starting at or left of x0
    while (lo < hi) {
      // Rounds up because lo = middle must make progress; with lo 3 and hi 4, rounding down would
      // give 3 for ever.
      size_t middle = lo + (hi - lo + 1) / 2;
      if (prefix(middle) <= x0) lo = middle;
      else hi = middle - 1;
    }
    size_t first = lo;
    lo = std::min(first + 1, last), hi = last;  // the first boundary at or right of x1
    while (lo < hi) {
      size_t middle = lo + (hi - lo) / 2;
      if (prefix(middle) >= x1) hi = middle;
      else lo = middle + 1;
    }
    from = starts[first];
    to = starts[lo];
    left = static_cast<int>(prefix(first));
  }
  // A small scroll that still covers the same code points ends here and keeps its sprite.
  if (line.sprite && line.rasterBegin == line.begin + from && line.rasterEnd == line.begin + to) return;
  line.sprite = nullptr;
  line.rasterBegin = line.begin + from;
  line.rasterEnd = line.begin + to;
  line.rasterLeft = left;
  if (to <= from) return;
  scratch_.assign(text.substr(from, to - from));
  SurfacePtr pixels(TTF_RenderUTF8_Blended(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255}));
  // A run of spaces has no pixels; it still took its width in the layout.
  if (!pixels) return;
  // Draw reads the height after this call, so the quad matches the texture even if it differs from
  // the font's height.
  line.height = pixels->h;
  line.sprite = Sprite::FromSurface(std::move(pixels), {}, "text");
  ++renderedLines_;
}

void TextRenderer::Draw(DrawList& list, std::string_view text, const TextStyle& style, const Affine2D& toCanvas,
                        const Rect& rect, Color color) {
  float scale = list.pixelScale();
  Layout* layout = Acquire(text, style, style.wrap ? rect.Width() : 0, scale);
  if (!layout || !layout->ok) return;
  float unit = 1.0f / scale;  // canvas units per pixel: one texel on one pixel keeps glyphs crisp
  float margin = OVERFLOW_MARGIN * unit;
  float blockHeight = layout->height * unit;
  // For a rectangle from y 0 to 100 and a block 40 high, the top is 100, 70 or 40 for upper,
  // middle and lower.
  float top = Row(style.alignment) == 0   ? rect.yMax
              : Row(style.alignment) == 1 ? rect.Center().y + blockHeight * 0.5f
                                          : rect.yMin + blockHeight;
  int column = Column(style.alignment);
  for (Line& line : layout->lines) {
    if (line.end == line.begin) continue;
    float lineTop = top - line.top * unit;
    // Skips without stopping, because later lines lie lower and may still reach the rectangle.
    if (lineTop - line.height * unit > rect.yMax + margin) continue;
    if (lineTop < rect.yMin - margin) break;  // every later line lies lower still
    float width = line.width * unit;
    float left = column == 0 ? rect.xMin : column == 1 ? rect.xMin + (rect.Width() - width) * 0.5f : rect.xMax - width;
    // The visible part in the line's own pixels. At scale 1, a 10000-pixel line centred in a width
    // of 500 starts 4750 left of the rectangle, so x0 is 4750 - 1024 = 3726 and x1 is 4750 + 500 +
    // 1024 = 6274.
    float x0 = std::max(0.0f, (rect.xMin - margin - left) * scale);
    float x1 = std::min(static_cast<float>(line.width), (rect.xMax + margin - left) * scale);
    if (x1 <= x0) continue;
    Rasterise(*layout, line, x0, x1);
    if (!line.sprite) continue;
    float rasterLeft = left + line.rasterLeft * unit;
    float rasterWidth = line.sprite->pixels()->width() * unit;
    list.AddRect(toCanvas, {rasterLeft, lineTop - line.height * unit, rasterLeft + rasterWidth, lineTop}, color,
                 line.sprite);
  }
}

// style.wrap is not consulted here or in LineCount: a caller that wants no wrapping passes a width
// of 0 or less.
Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float width, float pixelScale) {
  const Layout* layout = Acquire(text, style, width, pixelScale);
  if (!layout || !layout->ok) return {0, 0};
  return {layout->width / pixelScale, layout->height / pixelScale};
}

int TextRenderer::LineCount(std::string_view text, const TextStyle& style, float width, float pixelScale) {
  const Layout* layout = Acquire(text, style, width, pixelScale);
  return layout && layout->ok ? static_cast<int>(layout->lines.size()) : 0;
}

// Sweeps every 30th frame: a layout last used in frame 100 survives up to 220 and goes in the
// sweep of frame 240. Above MAX_LAYOUTS it sweeps at once and keeps only what the previous frame
// used, so the cache can stay above the limit while that many are in use.
void TextRenderer::BeginFrame() {
  ++frame_;
  bool tooMany = layouts_.size() > MAX_LAYOUTS;
  if (frame_ % 30 != 0 && !tooMany) return;
  uint64_t keep = tooMany ? 1 : KEEP_UNUSED_FRAMES;
  for (auto it = layouts_.begin(); it != layouts_.end();) {
    if (it->second.lastUsed + keep < frame_) it = layouts_.erase(it);
    else ++it;
  }
}

}  // namespace engine
