// Text: a block of UTF-8 text set inside the object's rectangle. The face follows the process-wide
// text language (the CJK faces draw shared characters differently per language), which the game
// sets from its language setting; English uses the Japanese face, which carries Latin letters.
#pragma once

#include <string>

#include "engine/data/enum_names.h"
#include "engine/render/text_style.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class TextRenderer;

class Text : public Graphic {
 public:
  ESCAPE_ENUM(HorizontalWrapMode, Wrap, Overflow)
  ESCAPE_ENUM(VerticalWrapMode, Truncate, Overflow)

  std::string text;
  float fontSize = 40;
  TextAlignment alignment = TextAlignment::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  // Truncate clips lines that run past the bottom of the rectangle.
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
  float lineSpacing = 1;

  template <class V>
  void Fields(V& v) {
    v("text", text);
    v("fontSize", fontSize);
    Graphic::Fields(v);
    v("alignment", alignment);
    v("horizontalOverflow", horizontalOverflow);
    v("verticalOverflow", verticalOverflow);
    v("lineSpacing", lineSpacing);
  }

  // The language every Text is set in.
  static void SetLanguage(TextLanguage language);
  static TextLanguage Language();
  // The process-wide renderer that sets and measures text.
  static TextRenderer& Renderer();
  // Output pixels per canvas unit that layout measures at (the renderer keeps it at the scale of the
  // frame drawn last, so that measured and drawn lines agree).
  static void SetMeasureScale(float pixelScale);

  TextStyle Style() const;
  // Width unwrapped; height wrapped to the current width when wrapping.
  Vec2 PreferredSize() const override;
  void Populate(DrawList& list, const Affine2D& toCanvas, Color tint) const override;
};

}  // namespace engine
