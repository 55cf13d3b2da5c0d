// How a block of text is set: size, the face its language needs, alignment in its rectangle,
// wrapping and line spacing.
#pragma once

namespace engine {

// The CJK faces draw the same code points differently per language (e.g. 直, 骨), so the language
// picks the face, not the characters.
enum class TextLanguage { Japanese, English, Korean, ChineseSimplified, ChineseTraditional };

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextStyle {
  float fontSize = 40;  // canvas units
  TextLanguage language = TextLanguage::English;
  TextAlignment alignment = TextAlignment::UpperLeft;
  float lineSpacing = 1.0f;  // multiple of the face's line height
  bool wrap = true;          // wrap to the rectangle's width; otherwise lines break only at '\n'
};

}  // namespace engine
