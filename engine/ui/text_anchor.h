// Where content sits inside a rectangle: a text's lines, a layout group's children. The alignment
// is the text renderer's; scene data names its members.
#pragma once

#include <string_view>

#include "engine/render/text_style.h"

namespace engine {

// Lets scene data name TextAlignment members (the order must match the enumeration).
constexpr std::string_view EscapeEnumSpelling(TextAlignment) {
  return "UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, "
         "LowerRight";
}
constexpr std::string_view EscapeEnumSpelling(TextLanguage) {
  return "Japanese, English, Korean, ChineseSimplified, ChineseTraditional";
}

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAlignment a) { return float(int(a) % 3) * 0.5f; }
// 0 top, 0.5 middle, 1 bottom (layout measures from the top).
inline float VerticalFractionFromTop(TextAlignment a) { return float(int(a) / 3) * 0.5f; }

}  // namespace engine
