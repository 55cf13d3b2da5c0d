/*
 * Measures and draws strings through one TextRenderer shared by all Text components. The language
 * and measuring scale are shared as well and are read on each call, so a change applies from the
 * next measurement or draw without updating any component.
 */
#include "engine/ui/text.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/ui_order.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(Text);

namespace {
struct TextSettings {
  TextLanguage language = TextLanguage::Japanese;
  float measureScale = 1;
};
TextSettings& Settings() {
  static TextSettings settings;
  return settings;
}
}  // namespace

void Text::SetLanguage(TextLanguage language) { Settings().language = language; }
TextLanguage Text::Language() { return Settings().language; }
// Zero, negative and NaN scales all fail the comparison and become 1.
void Text::SetMeasureScale(float pixelScale) { Settings().measureScale = pixelScale > 0 ? pixelScale : 1; }

TextRenderer& Text::Renderer() {
  static TextRenderer renderer;
  return renderer;
}

TextStyle Text::Style() const {
  TextStyle style;
  style.fontSize = fontSize;
  style.language = Language();
  style.alignment = alignment;
  style.lineSpacing = lineSpacing;
  style.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  return style;
}

Vec2 Text::PreferredSize() const {
  if (text.empty()) return {0, 0};
  TextStyle style = Style();
  float scale = Settings().measureScale;
  float width = Renderer().Measure(text, style, 0, scale).x;
  // The width above is measured unwrapped, the height at the current rectangle's width: text 300
  // wide in a wrapping 200 wide rectangle reports width 300 and the height of its lines wrapped at
  // 200.
  float wrapWidth = style.wrap ? transform().RectSize().x : 0;
  float height = Renderer().Measure(text, style, wrapWidth, scale).y;
  return {width, height};
}

void Text::Populate(DrawList& list, const Affine2D& toCanvas, Color tint) const {
  if (text.empty()) return;
  auto local = transform().LocalRect();
  Rect rect = Rect::FromMinMax(local[0], local[1]);
  bool truncate = verticalOverflow == VerticalWrapMode::Truncate;
  // The clip must be popped after drawing, or it would also cut off whatever is added to the list
  // next.
  if (truncate) list.PushClip(UiOrder::Bounds(toCanvas, local));
  Renderer().Draw(list, text, Style(), toCanvas, rect, tint);
  if (truncate) list.PopClip();
}

}  // namespace engine
